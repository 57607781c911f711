#pragma once

#include "platform/base/Event.h"
#include "platform/render/Texture.h"
#include "platform/scene/Running.h"
#include "platform/video/Playback.h"

/// Plays a video, with its sound, into a texture. It stops when its object is deactivated. Events are raised
/// in a later frame than the call that leads to them.
class VideoPlayer final : public Component {
public:
    using RunningList = Running<VideoPlayer>;

    /// Counts from the next preparation on.
    VideoSource source;

    Event<> onPrepared;
    Event<> onCompleted;
    /// The video can't be had, or is damaged. The player has stopped.
    Event<> onError;

    void describe(Fields& fields) override;

    /// Fetches and opens the source, in place of the video so far.
    void prepare();
    /// Plays as soon as the video is prepared, and prepares it if need be.
    void play();
    /// Lets go of the video.
    void stop();

    bool isPrepared() const { return playback && playback->state() == Playback::State::Ready; }
    bool isPlaying() const { return wantsToPlay && isPrepared(); }
    /// Size, frame count and frame rate; all 0 unless the video is prepared.
    VideoFormat format() const { return playback ? playback->format() : VideoFormat(); }
    /// Always the same one, for a `RawImage` to show. It has the first frame once the video is prepared.
    Asset<Texture> texture() const { return target; }

private:
    friend class Videos;

    void onFrame() override;
    void onDisable() override { stop(); }

    std::shared_ptr<Texture> target = Texture::fromBitmap({});
    std::unique_ptr<Playback> playback;
    uint64_t preparingFrame = 0;
    bool wantsToPlay = false;
};
