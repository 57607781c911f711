/*
 * Chooses among the configured ads and runs two separate cycles over them. In the strip's cycle
 * ShowNextBanner takes an entry from GetNextBanner, passes it to BannerMyBanner and sets a timer
 * for the next round. The full-screen cycle begins in Prepare, which picks the ad that is due
 * first and fetches its picture; showRewardedVideo hands both to BannerMyShowController, and
 * OnPlayComplete records the showing, answers the caller and prepares again. Init has to come
 * first, since both cycles read the entries that it stores.
 */
#include "services/BannerMy.h"

#include <algorithm>

#include "core/ACCOUNT.h"
#include "core/PUBLIC.h"
#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"
#include "services/ANALYTICS.h"
#include "services/BannerMyBanner.h"
#include "services/BannerMyShowController.h"
#include "services/WebPicture.h"

namespace {

constexpr int64_t TICKS_PER_MINUTE = 60 * RecordAdsState::TICKS_PER_SECOND;
/// A player who has followed an ad is spared it for 60 days.
constexpr int MINUTES_AFTER_A_CLICK = 60 * 24 * 60;

}  // namespace

Ref<BannerMy> BannerMy::Instance() {
    return engine().state<Ref<BannerMy>>();
}

void BannerMy::onCreate() {
    engine().state<Ref<BannerMy>>() = this;
}

void BannerMy::onEnable() {
    // Disabling stopped the timer, so a strip that was wanted moves on to its next picture here
    // and gets a new wait.
    if (is_banner_visible) ShowNextBanner();
}

void BannerMy::FrameStep() {
    if (showNextBanner) ShowNextBanner();
    BANNER::FrameStep();
}

void BannerMy::Init(const std::optional<RecordAds>& ads) {
    if (!ads) return;
    recordAds = *ads;
    isReady = true;
    Prepare();
}

// The strip

float BannerMy::getBannerH() {
    return BannerMyBanner::HEIGHT * Canvas::scale();
}

bool BannerMy::IsBanner(const RecordAdsData& entry) {
    const bool inOurLanguage =
        !entry.language || PUBLIC::ParseLanguage(*entry.language) == PUBLIC::language();
    return entry.banner_url && entry.goto_url_android && entry.ads_id != ACCOUNT::APP_ID && inOurLanguage;
}

bool BannerMy::isBannerAvailable() const {
    return std::ranges::any_of(recordAds.entries(), IsBanner);
}

void BannerMy::hideBanner() {
    // Drops a showBanner that still waits for its frame step, which would otherwise bring the
    // strip straight back.
    showNextBanner = false;
    stopBannerTimer();
    is_banner_visible = false;
    BannerMyBanner::Hide();
}

void BannerMy::ShowNextBanner() {
    showNextBanner = false;
    // Repeated requests don't hurry the strip: while its picture stays or its wait still runs,
    // they change nothing. stopBannerTimer lifts both.
    if (bannerStays || ieShowNextBanner.pending()) return;
    const RecordAdsData* entry = GetNextBanner();
    if (!entry) return;

    is_banner_visible = true;
    BannerMyBanner::Show(*entry->banner_url, entry->goto_url());
    bannerStays = entry->banner_delay <= 0;
    if (bannerStays) return;
    ieShowNextBanner = after(static_cast<float>(entry->banner_delay), [this] {
        // Emptied before the call, as ShowNextBanner turns back while the wait counts as pending.
        ieShowNextBanner = {};
        ShowNextBanner();
    });
}

const RecordAdsData* BannerMy::GetNextBanner() {
    // The list is built at the first call that finds a fitting entry and kept from then on; while
    // none fits, each call searches again.
    if (banners.empty()) {
        for (const RecordAdsData& entry : recordAds.entries()) {
            if (IsBanner(entry)) banners.push_back(&entry);
        }
        if (banners.empty()) {
            Log::warning("no banners!");  // the server's doing, and no fault of the game
            return nullptr;
        }
        bannerW = screen().size().x;
        bannerH = getBannerH();
    }
    // Starting from -1, the index runs 0, 1, 2 and then 0 again for three banners.
    banner_index = (banner_index + 1) % static_cast<int>(banners.size());
    return banners[banner_index];
}

void BannerMy::stopBannerTimer() {
    ieShowNextBanner.cancel();
    bannerStays = false;
}

// Full-screen ads

bool BannerMy::IsSuitableAds(const RecordAdsData& entry) {
    return (entry.pic_url || entry.video_url) && !entry.goto_url().empty() && entry.isForThisApp();
}

bool BannerMy::isRewardedAvailable() const {
    return std::ranges::any_of(recordAds.entries(), IsSuitableAds);
}

// The ad that is due first wins. Between equal dates, or two ads never shown, the earlier entry
// stays because the comparison is strict.
const RecordAdsData* BannerMy::GetNextAds() const {
    const RecordAdsData* next = nullptr;
    for (const RecordAdsData& entry : recordAds.entries()) {
        // An absent date comes before all others.
        if (IsSuitableAds(entry) && (!next || GetShowDate(entry) < GetShowDate(*next))) next = &entry;
    }
    return next;
}

// With a delay of 30 minutes, an ad closed at noon is due at 12:30, but one that was followed is
// due 86400 minutes later, whatever its own delay.
std::optional<int64_t> BannerMy::GetShowDate(const RecordAdsData& entry) const {
    const RecordAdsState* state = GetState(entry.ads_id.value_or(""));
    if (!state) return std::nullopt;
    // The date and the delay come from files and the server, so their sum stops at the ends of time.
    return addSaturated(state->date,
                        TICKS_PER_MINUTE * (state->clicked ? MINUTES_AFTER_A_CLICK : entry.delay_mins));
}

void BannerMy::Prepare() {
    adsNext = GetNextAds();
    if (!adsNext || iePrepare.pending() || (adsTexture && adsTextureUrl == adsNext->pic_url)) return;
    // The old texture goes first, so that hasRewardedVideo says no until the new picture has
    // arrived.
    adsTexture = nullptr;
    adsTextureUrl = adsNext->pic_url.value_or("");
    iePrepare = fetchTexture(*this, adsTextureUrl, fullScreenFit(),
                             [this](const Asset<Texture>& texture) { adsTexture = texture; });
}

void BannerMy::requestRewardedVideo() {
    // Gives a fetch that ended without a texture another try.
    if (!adsTexture && !iePrepare.pending()) Prepare();
}

bool BannerMy::hasRewardedVideo() const {
    // An ad never shown has no date, and an empty optional compares less than any time, so it may
    // run at once.
    return !isShowing && adsNext && adsTexture && GetShowDate(*adsNext) <= RecordAdsState::dateNow();
}

void BannerMy::showRewardedVideo(RewardedCallback callback) {
    // Answers the new caller directly and leaves the stored callback to the ad that is running.
    if (!adsNext || isShowing) return callback(BannerResult::None, NO_REWARD);
    onRewardedAction = std::move(callback);
    Show(*adsNext);
}

void BannerMy::Show(const RecordAdsData& ads) {
    isShowing = true;
    BannerMyShowController::Show(ads, adsTexture, [this](bool clicked) { OnPlayComplete(clicked); });
}

void BannerMy::OnPlayComplete(bool clicked) {
    isShowing = false;
    const std::string ads_id = adsNext->ads_id.value_or("");
    // Read before AddState, which leaves a record for the id; afterwards no click would count as
    // the first. An ad closed once and followed at its second showing is reported as "Click".
    const char* click = GetState(ads_id) ? "Click" : "FirstClick";
    ANALYTICS::SendEvent("MyBanner." + ads_id, clicked ? click : "Closed");
    AddState({.ads_id = ads_id, .clicked = clicked, .date = RecordAdsState::dateNow()});
    SaveStates();
    answerRewarded(BannerResult::Complete, clicked ? 1 : 0);
    // Comes after AddState, so that the ad just shown is weighed with its new date.
    Prepare();
}

// The history

const RecordAdsState* BannerMy::GetState(int index) const {
    if (index < 0 || index >= std::ssize(recordAds.entries())) return nullptr;
    return GetState(recordAds.entries()[index].ads_id.value_or(""));
}

const RecordAdsState* BannerMy::GetState(std::string_view ads_id) const {
    const auto found = std::ranges::find(adsStates, ads_id, &RecordAdsState::ads_id);
    return found == adsStates.end() ? nullptr : &*found;
}

void BannerMy::AddState(const RecordAdsState& state) {
    const auto found = std::ranges::find(adsStates, state.ads_id, &RecordAdsState::ads_id);
    if (found == adsStates.end()) {
        adsStates.push_back(state);
    } else {
        *found = state;
    }
}

void BannerMy::LoadStates() {
    using States = std::vector<RecordAdsState>;
    adsStates = XMLStoreClass::LoadFromEncrypted<States>(states_path).value_or(States());
}

void BannerMy::SaveStates() const {
    for (const RecordAdsState& state : adsStates) Log::debug("{}", state.ToString());
    trySaving([&] { XMLStoreClass::SaveToEncrypted(adsStates, states_path); });
}
