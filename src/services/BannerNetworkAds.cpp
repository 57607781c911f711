/*
 * Passes requests to the ad network and turns its events into answers. showBanner only starts a
 * load; OnAdLoaded puts the banner on the screen if it is still wanted, while OnAdFailedToLoad
 * brings in the strip of BannerMy and schedules a retry. Interstitials go from a scheduled request
 * through showInterstitial to ShowInterstitialFinished, which answers the caller and schedules the
 * next request. Init has to make the ads before they can be loaded or shown.
 */
#include "services/BannerNetworkAds.h"

#include "platform/device/Screen.h"
#include "platform/device/Services.h"
#include "services/BannerMy.h"

namespace {

/// The network measures in points, of which an inch has this many.
constexpr float POINTS_PER_INCH = 164.83f;

/// The banner's height on a screen of up to that height, both in points.
float bannerPointsOn(float screenPoints) {
    // Each limit belongs to the smaller banner: 400 points give 32 and 401 give 50, while 720
    // still give 50 and 721 give 90.
    if (screenPoints <= 400) return 32;
    return screenPoints <= 720 ? 50 : 90;
}

}  // namespace

void BannerNetworkAds::Init(const std::string& app_id, const std::string& banner_id,
                            const std::string& interstitial_id, const std::string& rewarded_id,
                            std::string_view adSize) {
    isReady = true;
    services().adNetwork->start(app_id);
    if (!banner_id.empty()) makeBanner(banner_id, adSize);
    if (!interstitial_id.empty()) makeInterstitial(interstitial_id);
    if (!rewarded_id.empty()) {
        bannerRewarded = services().adNetwork->makeRewarded(rewarded_id);
        scheduleRequestRewarded();
    }
}

void BannerNetworkAds::makeBanner(const std::string& banner_id, std::string_view adSize) {
    const auto size = contains(adSize, "smart") ? BannerAd::Size::Smart : BannerAd::Size::Standard;
    bannerView = services().adNetwork->makeBanner(banner_id, size);
    bannerView->onLoaded.subscribe(*this, [this] { OnAdLoaded(); });
    bannerView->onFailed.subscribe(*this, [this](const std::string& reason) { OnAdFailedToLoad(reason); });
}

void BannerNetworkAds::makeInterstitial(const std::string& interstitial_id) {
    bannerInterstitial = services().adNetwork->makeInterstitial(interstitial_id);
    bannerInterstitial->onFailed.subscribe(*this,
                                           [this](const std::string&) { scheduleRequestInterstitial(); });
    bannerInterstitial->onClosed.subscribe(*this, [this] { ShowInterstitialFinished(); });
    // An ad through which the player leaves the game is treated as finished, just like a closed
    // one.
    bannerInterstitial->onLeftGame.subscribe(*this, [this] { ShowInterstitialFinished(); });
    scheduleRequestInterstitial();
}

float BannerNetworkAds::getBannerH() {
    // At 329.66 dots per inch a point is 2 pixels, so a screen 1920 pixels high has 960 points,
    // and its banner 90 points or 180 pixels. An unknown density counts as 1 pixel a point.
    const float pixelsPerPoint = screen().dpi > 0 ? screen().dpi / POINTS_PER_INCH : 1;
    return pixelsPerPoint * bannerPointsOn(screen().size().y / pixelsPerPoint);
}

void BannerNetworkAds::requestBanner() {
    if (bannerView) bannerView->load();
}

void BannerNetworkAds::showBanner() {
    if (visible) return;
    visible = true;
    bannerW = screen().size().x;
    bannerH = getBannerH();
    requestBanner();
}

void BannerNetworkAds::hideBanner() {
    // A banner whose load is still under way finds this flag cleared in OnAdLoaded and isn't
    // shown.
    visible = false;
    if (bannerView) bannerView->hide();
}

void BannerNetworkAds::OnAdLoaded() {
    if (const Ref<BannerMy> own = BannerMy::Instance()) own->hideBanner();
    if (visible) bannerView->show();
}

void BannerNetworkAds::OnAdFailedToLoad(const std::string& reason) {
    Log::warning("the banner failed to load: {}", reason);
    // It stays wanted, so that it shows when a retry succeeds.
    if (const Ref<BannerMy> own = BannerMy::Instance(); own && visible) own->showBanner();
    scheduleRequestBanner();
}

void BannerNetworkAds::requestInterstitial() {
    if (bannerInterstitial) {
        bannerInterstitial->load();
    } else {
        scheduleRequestInterstitial();
    }
}

void BannerNetworkAds::showInterstitial(InterstitialCallback callback) {
    // An earlier caller who still waits is answered before the callback is overwritten.
    answerInterstitial(BannerResult::None);
    onInterstitialAction = std::move(callback);
    if (hasInterstitial()) {
        bannerInterstitial->show();
    } else {
        // With no ad loaded the same ending runs at once, so the caller carries on as after a real
        // ad.
        ShowInterstitialFinished();
    }
}

void BannerNetworkAds::ShowInterstitialFinished() {
    Log::debug("ShowInterstitialFinished");
    SendMessage(MESSAGE_INTERSTITIAL_FINISHED);
    answerInterstitial(BannerResult::Complete);
    Log::debug("ShowInterstitialFinished: invoked");
    scheduleRequestInterstitial();
    Log::debug("ShowInterstitialFinished: scheduled");
}
