#pragma once

#include "platform/device/VideoAdService.h"
#include "services/BANNER.h"

/// Provides the rewarded videos of the video-ad service.
class BannerVideoAds final : public BANNER {
public:
    void Init(const std::string& game_id);

    bool isRewardedAvailable() const override;
    bool hasRewardedVideo() const override;
    /// The result is `Closed`, and the reward 1 unless the player skipped the video.
    void showRewardedVideo(RewardedCallback callback) override;
    std::string Name() const override { return "VideoAds"; }

private:
    void FrameStep() override;
    void onShowEnded(VideoAdService::Outcome outcome);
};
