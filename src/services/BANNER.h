#pragma once

#include <functional>
#include <string>

#include "core/ObjBase.h"

struct AdIds;

enum class BannerResult {
    None,      ///< nothing was shown
    Closed,    ///< shown and closed
    Complete,  ///< shown to the end
};

/// Its static operations are all that the game knows of ads; its instances are the providers that show them,
/// components of the root object. Until the configuration is known there are no providers, and so no ads.
class BANNER : public ObjBase {
public:
    using InterstitialCallback = std::function<void(BannerResult)>;
    using RewardedCallback = std::function<void(BannerResult, int reward)>;

    static constexpr const char* MESSAGE_INTERSTITIAL_FINISHED = "MESSAGE_INTERSTITIAL_FINISHED";
    /// The least gaps between two ads, in seconds of real time.
    static constexpr double minInterstitialDelay = 240;
    static constexpr double minVideoDelay = 300;

    /// Fetches the configuration, once, and then makes the providers.
    static void Init(bool showBanner);
    static std::string XmlUrl();
    static std::string AdsFileName();
    /// Those of the build, until the configuration has been merged into them.
    static AdIds& ids();
    static void PrintAdsData();
    static bool ShowAdsOnExit();
    static Wait IEAction(float delay, std::function<void()> action);

    /// Of the banner, in screen pixels; zero without one.
    static Vec2 getSize();
    static void ShowBanner();
    static bool IsBannerVisible();

    // "Required" means that there is an ad, and that the gap since the last has passed. A show calls its
    // callback once, unless `owner` is gone by then; without an ad it does so within the call.

    static bool HasInterstitial();
    static bool RequiredInterstitial();
    static void ShowInterstitial(const Tracked& owner, InterstitialCallback callback);
    static void RequestInterstitial();

    static bool HasRewardedVideo();
    static bool RequiredRewardedVideo();
    static void ShowRewardedVideo(const Tracked& owner, RewardedCallback callback);
    static void RequestRewardedVideo();

    // A provider. "Available" means that it offers ads of that kind, "has" that one can be shown now.

    virtual void requestBanner() {}
    virtual void showBanner() {}
    virtual void hideBanner() {}
    virtual void requestInterstitial() {}
    virtual void showInterstitial(InterstitialCallback /*callback*/) {}
    virtual bool isBannerAvailable() const { return false; }
    virtual bool isInterstitialAvailable() const { return false; }
    virtual bool isRewardedAvailable() const { return false; }
    virtual bool hasInterstitial() const { return false; }
    virtual void requestRewardedVideo() {}
    virtual void showRewardedVideo(RewardedCallback /*callback*/) {}
    virtual bool hasRewardedVideo() const { return false; }
    virtual bool isBannerVisible() const { return false; }
    virtual std::string Name() const { return "default"; }

    Vec2 bannerSize() const { return {bannerW, bannerH}; }

protected:
    static constexpr double NO_REQUEST = -1;
    static constexpr int NO_REWARD = -1;

    /// Makes the requests whose time has come.
    virtual void FrameStep();

    void scheduleRequestBanner() { nextRequestTimeBanner = realNow() + nextRequestDelayBanner; }
    void scheduleRequestInterstitial() {
        nextRequestTimeInterstitial = realNow() + nextRequestDelayInterstitial;
    }
    void scheduleRequestRewarded() { nextRequestTimeRewarded = realNow() + nextRequestDelayRewarded; }

    // These call the pending callback, if there is one, and drop it.
    void answerInterstitial(BannerResult result);
    void answerRewarded(BannerResult result, int reward);

    InterstitialCallback onInterstitialAction;
    RewardedCallback onRewardedAction;
    bool isReady = false;
    float bannerW = 0;
    float bannerH = 0;
    double nextRequestTimeBanner = NO_REQUEST;
    double nextRequestTimeInterstitial = NO_REQUEST;
    double nextRequestTimeRewarded = NO_REQUEST;

private:
    static constexpr double nextRequestDelayBanner = 7;
    static constexpr double nextRequestDelayInterstitial = 17;
    static constexpr double nextRequestDelayRewarded = 25;

    void onFrame() final { FrameStep(); }

    bool offersInterstitial() const { return isReady && hasInterstitial(); }
    bool offersRewardedVideo() const { return isReady && hasRewardedVideo(); }
};
