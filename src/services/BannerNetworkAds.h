#pragma once

#include <memory>

#include "platform/device/AdNetwork.h"
#include "services/BANNER.h"

/// Provides the banner and the interstitials of the ad network. While the banner is wanted but fails to load,
/// the maker's own strip stands in for it.
class BannerNetworkAds final : public BANNER {
public:
    /// A kind of ad whose id is empty is not offered.
    void Init(const std::string& app_id, const std::string& banner_id, const std::string& interstitial_id,
              const std::string& rewarded_id, std::string_view adSize);

    /// In screen pixels.
    static float getBannerH();

    void requestBanner() override;
    void showBanner() override;
    void hideBanner() override;
    void requestInterstitial() override;
    /// The result is `Complete`, also when no ad was loaded.
    void showInterstitial(InterstitialCallback callback) override;
    bool isBannerAvailable() const override { return bannerView != nullptr; }
    bool isInterstitialAvailable() const override { return bannerInterstitial != nullptr; }
    bool isRewardedAvailable() const override { return bannerRewarded != nullptr; }
    bool hasInterstitial() const override { return bannerInterstitial && bannerInterstitial->isLoaded(); }
    bool isBannerVisible() const override { return visible; }
    std::string Name() const override { return "BannerNetworkAdsAndroid"; }

private:
    void makeBanner(const std::string& banner_id, std::string_view adSize);
    void makeInterstitial(const std::string& interstitial_id);
    void OnAdLoaded();
    void OnAdFailedToLoad(const std::string& reason);
    void ShowInterstitialFinished();

    /// Whether the banner is wanted.
    bool visible = false;
    std::unique_ptr<BannerAd> bannerView;
    std::unique_ptr<FullScreenAd> bannerInterstitial;
    /// Made, but never loaded: rewarded videos come from the other providers.
    std::unique_ptr<FullScreenAd> bannerRewarded;
};
