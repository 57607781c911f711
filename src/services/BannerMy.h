#pragma once

#include <optional>
#include <vector>

#include "services/BANNER.h"
#include "services/RecordAds.h"
#include "services/WebPicture.h"

class Texture;

/// Provides the maker's own ads, as the configuration lists them: a strip whose pictures take turns, and
/// full-screen ads that serve as rewarded videos.
class BannerMy final : public BANNER {
public:
    static constexpr const char* states_path = "ads_states";

    static Ref<BannerMy> Instance();
    /// In screen pixels.
    static float getBannerH();

    /// To be called once. Without a configuration the provider stays idle.
    void Init(const std::optional<RecordAds>& ads);

    void requestBanner() override { ShowNextBanner(); }
    /// From the next frame step on.
    void showBanner() override { showNextBanner = true; }
    void hideBanner() override;
    bool isBannerAvailable() const override;
    bool isInterstitialAvailable() const override { return isRewardedAvailable(); }
    bool isRewardedAvailable() const override;
    void requestRewardedVideo() override;
    /// The result is `Complete`, and the reward 1 when the player followed the ad, or else 0.
    void showRewardedVideo(RewardedCallback callback) override;
    bool hasRewardedVideo() const override;
    bool isBannerVisible() const override { return is_banner_visible; }
    std::string Name() const override { return "BannerMy"; }

    // The history of full-screen ads is written after each, but every run begins with an empty one.

    void LoadStates();
    /// Of the configuration's entry at that position. Null for an ad that was never shown.
    const RecordAdsState* GetState(int index) const;
    const RecordAdsState* GetState(std::string_view ads_id) const;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override { stopBannerTimer(); }
    void FrameStep() override;

    static bool IsBanner(const RecordAdsData& entry);
    void ShowNextBanner();
    const RecordAdsData* GetNextBanner();
    void stopBannerTimer();

    static bool IsSuitableAds(const RecordAdsData& entry);
    const RecordAdsData* GetNextAds() const;
    /// Absent for an ad that was never shown.
    std::optional<int64_t> GetShowDate(const RecordAdsData& entry) const;
    void Prepare();
    void Show(const RecordAdsData& ads);
    void OnPlayComplete(bool clicked);
    void AddState(const RecordAdsState& state);
    void SaveStates() const;

    /// The pointers below lead into it.
    RecordAds recordAds;

    std::vector<const RecordAdsData*> banners;
    int banner_index = -1;
    bool showNextBanner = false;
    bool is_banner_visible = false;
    /// The picture in the strip has no time after which the next one comes.
    bool bannerStays = false;
    Wait ieShowNextBanner;

    const RecordAdsData* adsNext = nullptr;
    Asset<Texture> adsTexture;
    std::string adsTextureUrl;
    WebPicture iePrepare;
    bool isShowing = false;
    std::vector<RecordAdsState> adsStates;
};
