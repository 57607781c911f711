/*
 * Steps a `Playback` once a frame and turns its changes of state into events. While the player
 * only prepares, it steps by 0 seconds, which moves the preparation on but not the video.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/Engine.h"
#include "platform/content/Fields.h"

void VideoPlayer::describe(Fields& fields) {
    fields.add("url", source.url);
    fields.add("file", source.file);
}

void VideoPlayer::prepare() {
    stop();
    playback = std::make_unique<Playback>(source, target);
    preparingFrame = engine().frameCount;
}

void VideoPlayer::play() {
    if (!playback) prepare();
    wantsToPlay = true;
}

void VideoPlayer::stop() {
    playback.reset();
    wantsToPlay = false;
}

void VideoPlayer::onFrame() {
    if (!playback || engine().frameCount == preparingFrame) return;
    const bool wasPrepared = isPrepared();
    playback->step(wantsToPlay ? dt() : 0);
    if (playback->over()) {
        Event<>& event = playback->state() == Playback::State::Ended ? onCompleted : onError;
        // Stopping comes before the event, so a handler may call `play` again without its new
        // playback being dropped here.
        stop();
        event.raise();
    } else if (isPrepared() && !wasPrepared) {
        onPrepared.raise();
    }
}
