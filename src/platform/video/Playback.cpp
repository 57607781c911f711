/*
 * Takes a video through download, decoding and playing, driven by `step`. A download hands its
 * bytes to a `DecodingThread`, a file in the content goes there directly, and from then on each
 * step moves `position`, which decides both the frame to show and the sound to send ahead.
 * Failures on the way end in `fail`, after which `step` does nothing more.
 */
#include "platform/video/Playback.h"

#include <algorithm>
#include <utility>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/content/Content.h"
#include "platform/net/Web.h"
#include "platform/render/Texture.h"
#include "platform/video/DecodingThread.h"
#include "platform/video/Videos.h"

namespace {

using Stage = DecodingThread::Stage;

/// A video is fetched whole while a child waits for it.
constexpr WebLimits VIDEO_LIMITS{.bytes = 32 << 20, .seconds = 15, .silence = 3};
/// The output holds enough sound to bridge the longest frame.
constexpr double SOUND_LEAD = Engine::LONGEST_STEP;

}  // namespace

Playback::Playback(VideoSource from, std::shared_ptr<Texture> target)
    : source(std::move(from)), target(std::move(target)) {
    videos().track(*this);
    if (source.file.empty()) {
        download = web().download(source.url, VIDEO_LIMITS);
    } else if (const std::string path = content().locate(source.file); !path.empty()) {
        decoding = std::make_unique<DecodingThread>([path] { return readFile(path).value_or(""); });
    } else {
        fail("there is no such file");
    }
}

Playback::~Playback() {
    if (samplesFed > 0 && audio().output()) audio().output()->clearStream(this);
}

void Playback::step(double seconds) {
    pollDownload();
    if (over() || !decoding) return;
    // Read before a frame is taken: `Finished` here means that the last frame was already taken in
    // an earlier step.
    const Stage stage = decoding->stage();
    if (stage == Stage::Opening) return;
    if (stage == Stage::Failed) return fail(decoding->error());
    if (current == State::Preparing) {
        found = decoding->format();
        current = State::Ready;
        // The first step shows the beginning and skips nothing, however long the preparation took.
        seconds = 0;
    }
    play(seconds);
    // The last frame stays for its full duration: at 25 frames a second, one at 9.96 ends at 10.
    const double lastFrameEnd = shown.time + divideOr(1, found.frameRate);
    if (stage == Stage::Finished && position >= lastFrameEnd) current = State::Ended;
}

void Playback::wait() {
    for (pollDownload(); download; pollDownload()) download->rest();
    if (decoding) decoding->wait();
}

void Playback::pollDownload() {
    if (!download || !download->poll()) return;
    // Emptying `download` first means that it isn't polled again, whether it succeeded or not, and
    // lets the loop in `wait` end.
    WebResponse response = std::exchange(download, nullptr)->takeResponse();
    if (!response.ok()) return fail(response.error);
    decoding = std::make_unique<DecodingThread>(
        [bytes = std::move(response.body)]() mutable { return std::move(bytes); });
}

void Playback::play(double seconds) {
    position += seconds;
    // Frames that are overdue are skipped in favour of the latest one due. Without a new frame the
    // texture stays as it is.
    if (decoding->takeFrame(position, shown)) {
        Bitmap& bitmap = target->edit();
        bitmap.width = found.width;
        bitmap.height = found.height;
        bitmap.pixels.swap(shown.pixels);  // the decoder gets the old ones to fill again
    }
    if (seconds > 0) feedSound();
}

void Playback::feedSound() {
    const std::span<const int16_t> sound = decoding->sound();
    // The position doesn't go back, so `due` can't fall below `samplesFed` and the difference
    // can't wrap around. At the end of the track the two are equal.
    const size_t due = std::min(static_cast<size_t>((position + SOUND_LEAD) * SAMPLE_RATE), sound.size());
    if (SoundOutput* output = audio().output())
        output->stream(this, sound.subspan(samplesFed, due - samplesFed));
    // Counted even without an output, so that one which appears later joins in at the current
    // position instead of getting the whole past at once.
    samplesFed = due;
}

void Playback::fail(std::string_view reason) {
    // Set before the return below, so a failure that isn't logged still ends the playback.
    current = State::Failed;
    // A game without a server is meant to have no web videos.
    if (source.file.empty() && web().server.empty()) return;
    Log::warning("can't play the video {}: {}", source.file.empty() ? source.url : source.file, reason);
}
