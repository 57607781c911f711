#include "platform/video/Videos.h"

#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/device/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"
#include "platform/video/DecodingThread.h"
#include "platform/video/VideoPlayer.h"

Videos::Videos() {
    audio();  // made first, it outlives a video that still plays when the engine ends
}

Videos::~Videos() {
    fullScreen.reset();
    DecodingThread::awaitAllEnded(std::chrono::duration<double>(Engine::LONGEST_STEP));
}

void Videos::playFullScreen(const Tracked& owner, VideoSource source, std::function<void()> onEnd) {
    showings.add({.owner = owner, .source = std::move(source), .onEnd = std::move(onEnd)});
}

void Videos::wait() {
    if (fullScreen) fullScreen->wait();
    // Only a running player steps its video, and one that ends running lets go of it.
    for (const VideoPlayer& player : Running<VideoPlayer>::walk()) {
        if (player.playback) player.playback->wait();
    }
}

bool Videos::stepFullScreen(double seconds) {
    bool shown = false;
    showings.walk([&](Showing& showing) {
        shown = true;
        show(showing, seconds);
        return false;  // the others wait their turn
    });
    return shown;  // also in the frame in which a video ends, so a scene that `onEnd` asks for arrives in a
                   // later frame, like any other
}

void Videos::show(Showing& showing, double seconds) {
    if (!fullScreen) {
        picture = Texture::fromBitmap({});
        fullScreen.emplace(showing.source, picture);
    }
    fullScreen->step(seconds);
    cover(!fullScreen->over());
    if (covering) return;

    fullScreen.reset();
    picture.reset();
    showing.over = true;
    if (showing.owner && showing.onEnd) guarded(*showing.owner, showing.onEnd);
}

void Videos::cover(bool covered) {
    if (covering == covered) return;
    covering = covered;
    if (SoundOutput* output = audio().output()) output->pauseClips(covered);
    graphics().takeover = nullptr;
    if (covered) graphics().takeover = [this](DrawList& list) { paint(list); };
}

void Videos::paint(DrawList& list) const {
    list.begin(Color{1, 1, 1, 1});
    if (picture->width() == 0) return;
    // In clip space the screen reaches from -1 to 1. What the video has too much on one axis is cut off.
    const float wider = picture->size().x / picture->size().y / screen().aspect();
    const Vec2 reach = max(Vec2(wider, 1 / wider), 1.0f);
    list.setView(Mat4(1));
    list.add(makeQuad({-reach.x, -reach.y, 2 * reach.x, 2 * reach.y}), {.texture = picture.get()});
}

Videos& videos() {
    return engine().state<Videos>();
}
