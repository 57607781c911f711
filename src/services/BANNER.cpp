/*
 * Loads the ad configuration, makes a provider for each kind of ads it allows, and passes the
 * game's requests on to them. Init starts the download; its answer is read, saved and merged into
 * the build's ids, and then the providers are created. The static methods ask the providers in
 * order of creation and use the first that passes their test. All of them share one Ads record
 * kept as engine state, which also holds the times of the last shows. Each provider runs FrameStep
 * every frame to send the requests it has scheduled.
 */
#include "services/BANNER.h"

#include <algorithm>

#include "core/ACCOUNT.h"
#include "core/ROOT.h"
#include "platform/net/Web.h"
#include "services/BannerMy.h"
#include "services/BannerNetworkAds.h"
#include "services/BannerVideoAds.h"
#include "services/WhileAlive.h"

namespace {

struct Ads {
    std::optional<RecordAds> recordAds;
    AdIds ids = AdIds::ofTheBuild();
    /// In the order in which they are asked.
    std::vector<Ref<BANNER>> providers;
    // As if an ad had been shown half a gap before the start.
    double lastInterstitialTime = -BANNER::minInterstitialDelay / 2;
    // This is -150, so the video gap of 300 is over once realNow() passes 150. The interstitial's
    // time starts at -120, and its gap of 240 is over at 120.
    double lastVideoTime = -BANNER::minVideoDelay / 2;
    bool showBannerOnStart = false;
    WebRequest ieLoadAdsFromUrl;
};

Ads& ads() {
    return engine().state<Ads>();
}

// The order of the list is the priority: a later provider is used only if the earlier ones fail
// the test. Returns an empty reference if none passes.
Ref<BANNER> firstProvider(bool (BANNER::*test)() const) {
    for (const Ref<BANNER>& provider : ads().providers) {
        if (provider && (*provider.*test)()) return provider;
    }
    return nullptr;
}

// The root object must exist by now, which BANNER::Init sees to. The order of these calls sets the
// order in which providers are asked.
template <class Provider>
Provider& addProvider(std::string_view step) {
    Log::debug("BANNER: {}", step);
    Provider& provider = ObjBase::Root()->add<Provider>();
    ads().providers.emplace_back(provider);
    return provider;
}

void CreateVideoAds(const AdIds& ids) {
    if (!ids.id_VideoAds_android && !ids.id_VideoAds_iOS) return;
    addProvider<BannerVideoAds>("CreateVideoAds").Init(ids.id_VideoAds_android.value_or(""));
}

void CreateNetworkAds(const AdIds& ids) {
    // The app id alone is not enough: it takes a banner or an interstitial id as well, and a
    // rewarded id does not count. Past this test the app id can be dereferenced.
    if (!ids.id_Android_app_id || (!ids.id_Android_banner && !ids.id_Android_interstitial)) return;
    addProvider<BannerNetworkAds>("CreateNetworkAds")
        .Init(*ids.id_Android_app_id, ids.id_Android_banner.value_or(""),
              ids.id_Android_interstitial.value_or(""), ids.id_Android_rewarded, ids.id_Android_banner_type);
}

// Needs no ids and is added last, so it is there as a fallback for the others.
void CreateMyAds() {
    addProvider<BannerMy>("CreateMyAds").Init(ads().recordAds);
}

void InitAds() {
    // Merged first, since the ids decide which providers are made. recordAds has a value here
    // because SaveAds ran before and fills it if it is empty.
    ads().recordAds->mergeInto(ads().ids);
    CreateVideoAds(ads().ids);
    CreateNetworkAds(ads().ids);
    CreateMyAds();
    // Comes last, because ShowBanner finds nothing until there are providers.
    if (ads().showBannerOnStart) BANNER::ShowBanner();
}

void SaveAds() {
    if (!ads().recordAds) {
        RecordAdsData builtIn;
        // Copies just the AdIds part of the entry; its other fields keep their defaults.
        static_cast<AdIds&>(builtIn) = ads().ids;
        ads().recordAds = RecordAds{std::vector{builtIn}};
    }
    trySaving([] { XMLStoreClass::SaveToEncrypted(*ads().recordAds, BANNER::AdsFileName()); });
}

// Tries three sources in turn: the download, the copy saved by an earlier run, and in SaveAds the
// ids of the build. So the providers are made even when the download fails.
void OnLoadAdsFromUrlComplete(const WebResponse& response) {
    // Read in memory, so that an error page never takes the place of a good copy.
    std::optional<RecordAds>& record = ads().recordAds;
    record = XMLStoreClass::ReadEncrypted<RecordAds>(response.body);
    Log::debug(". . . . . . BANNER data load complete: {}", record ? "SUCCESS" : "FAIL");
    if (!record) record = XMLStoreClass::LoadFromEncrypted<RecordAds>(BANNER::AdsFileName());
    if (record) record->keepFirstEntries();
    SaveAds();
    InitAds();
}

void LoadAdsFromUrl() {
    ads().ieLoadAdsFromUrl =
        web().get(*ROOT::Instance(), BANNER::XmlUrl() + BANNER::AdsFileName(), OnLoadAdsFromUrlComplete);
}

}  // namespace

void BANNER::Init(bool showBanner) {
    initROOT();
    ads().showBannerOnStart = showBanner;
    // A repeated call starts no second download, neither during the first nor after it. It can
    // still change showBannerOnStart, which counts until InitAds reads it.
    if (!ads().recordAds && !ads().ieLoadAdsFromUrl.pending()) LoadAdsFromUrl();
}

std::string BANNER::XmlUrl() {
    return web().address("/data-apps/");
}

std::string BANNER::AdsFileName() {
    return std::string(ACCOUNT::APP_ID) + ".ads";
}

AdIds& BANNER::ids() {
    return ads().ids;
}

void BANNER::PrintAdsData() {
    for (const std::string& line : ids().listed(" = ")) Log::debug("{}", line);
}

// One entry that asks for it is enough. False until the configuration is there.
bool BANNER::ShowAdsOnExit() {
    return ads().recordAds &&
           std::ranges::any_of(ads().recordAds->entries(), &RecordAdsData::show_ads_on_exit);
}

// The wait is made on the root object, which is created here if need be, so this can be called
// before Init.
Wait BANNER::IEAction(float delay, std::function<void()> action) {
    initROOT();
    return ROOT::Instance()->after(delay, std::move(action));
}

Vec2 BANNER::getSize() {
    const Ref<BANNER> provider = firstProvider(&BANNER::isBannerAvailable);
    return provider ? provider->bannerSize() : Vec2(0);
}

void BANNER::ShowBanner() {
    if (const Ref<BANNER> provider = firstProvider(&BANNER::isBannerAvailable)) provider->showBanner();
}

bool BANNER::IsBannerVisible() {
    return firstProvider(&BANNER::isBannerVisible) != nullptr;
}

bool BANNER::HasInterstitial() {
    return firstProvider(&BANNER::offersInterstitial) != nullptr;
}

bool BANNER::RequiredInterstitial() {
    // After a show at 1000 the next is due from 1240. ShowInterstitial does not test the gap
    // itself, so a caller that wants to keep it asks here first.
    return realNow() - ads().lastInterstitialTime >= minInterstitialDelay && HasInterstitial();
}

void BANNER::ShowInterstitial(const Tracked& owner, InterstitialCallback callback) {
    const Ref<BANNER> provider = firstProvider(&BANNER::hasInterstitial);
    if (!provider) return callback(BannerResult::None);
    // Noted before the show, so the gap runs from its start and not from its closing. A call that
    // finds no ad leaves the time alone.
    ads().lastInterstitialTime = realNow();
    provider->showInterstitial(whileAlive(owner, std::move(callback)));
}

void BANNER::RequestInterstitial() {
    for (const Ref<BANNER>& provider : ads().providers) {
        if (provider->isReady && provider->isInterstitialAvailable()) provider->requestInterstitial();
    }
}

bool BANNER::HasRewardedVideo() {
    return firstProvider(&BANNER::offersRewardedVideo) != nullptr;
}

bool BANNER::RequiredRewardedVideo() {
    return realNow() - ads().lastVideoTime > minVideoDelay && HasRewardedVideo();
}

void BANNER::ShowRewardedVideo(const Tracked& owner, RewardedCallback callback) {
    const Ref<BANNER> provider = firstProvider(&BANNER::offersRewardedVideo);
    if (!provider) return callback(BannerResult::None, NO_REWARD);
    // A video holds back interstitials as well: after one at 1000 they are due again from 1240,
    // and videos after 1300. An interstitial does not hold back videos.
    ads().lastVideoTime = ads().lastInterstitialTime = realNow();
    provider->showRewardedVideo(whileAlive(owner, std::move(callback)));
}

void BANNER::RequestRewardedVideo() {
    for (const Ref<BANNER>& provider : ads().providers) {
        if (provider->isReady) provider->requestRewardedVideo();
    }
}

void BANNER::FrameStep() {
    // The test for a positive time keeps NO_REQUEST, which is -1, from ever being due.
    const auto isDue = [](double time) { return time > 0 && realNow() > time; };
    if (isDue(nextRequestTimeBanner) && isBannerAvailable()) {
        // Cleared before the request, so that a new time scheduled within requestBanner is kept,
        // and the request is not repeated on the next frame.
        nextRequestTimeBanner = NO_REQUEST;
        requestBanner();
    }
    // While an ad is still in hand the time stays set, and the request goes out on the first frame
    // without one.
    if (isDue(nextRequestTimeInterstitial) && isInterstitialAvailable() && !hasInterstitial()) {
        nextRequestTimeInterstitial = NO_REQUEST;
        requestInterstitial();
    }
    if (isDue(nextRequestTimeRewarded) && isRewardedAvailable() && !hasRewardedVideo()) {
        nextRequestTimeRewarded = NO_REQUEST;
        requestRewardedVideo();
    }
}

void BANNER::answerInterstitial(BannerResult result) {
    // The field is emptied before the call, so a second answer does nothing, and a callback that
    // starts another show does not have its new callback wiped.
    if (const InterstitialCallback action = std::exchange(onInterstitialAction, {})) action(result);
}

void BANNER::answerRewarded(BannerResult result, int reward) {
    if (const RewardedCallback action = std::exchange(onRewardedAction, {})) action(result, reward);
}
