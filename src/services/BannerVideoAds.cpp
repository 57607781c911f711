/*
 * Wraps the video-ad service, whose onEnded event concludes a showing. Init subscribes to it and
 * starts the service, FrameStep keeps following whether the service has started, and
 * showRewardedVideo stores the callback that onShowEnded answers later.
 */
#include "services/BannerVideoAds.h"

#include "platform/device/Services.h"
#include "services/ANALYTICS.h"

namespace {

using enum VideoAdService::Outcome;

VideoAdService& service() {
    return *services().videoAds;
}

}  // namespace

void BannerVideoAds::Init(const std::string& game_id) {
    service().onEnded.subscribe(*this, [this](VideoAdService::Outcome outcome) { onShowEnded(outcome); });
    if (service().isSupported() && !game_id.empty()) service().start(game_id);
    isReady = service().isStarted();
}

void BannerVideoAds::FrameStep() {
    isReady = service().isStarted();  // starting may take the service a while
    BANNER::FrameStep();
}

bool BannerVideoAds::isRewardedAvailable() const {
    return service().isStarted();
}

bool BannerVideoAds::hasRewardedVideo() const {
    return service().hasVideo();
}

void BannerVideoAds::showRewardedVideo(RewardedCallback callback) {
    answerRewarded(BannerResult::None, NO_REWARD);
    onRewardedAction = std::move(callback);
    // Clears the time of the next request for as long as the video runs; onShowEnded schedules a
    // new one.
    nextRequestTimeRewarded = NO_REQUEST;
    if (service().hasVideo()) {
        service().show();
    } else {
        // Without a video the ending runs as a failure, so the caller is answered at once and with
        // a reward of 1.
        onShowEnded(Failed);
    }
}

void BannerVideoAds::onShowEnded(VideoAdService::Outcome outcome) {
    ANALYTICS::SendEvent("VideoAdsVideo", outcome == Failed    ? "failed"
                                          : outcome == Skipped ? "skipped"
                                                               : "complete");
    // A failure is not the player's fault.
    answerRewarded(BannerResult::Closed, outcome == Skipped ? NO_REWARD : 1);
    scheduleRequestRewarded();
}
