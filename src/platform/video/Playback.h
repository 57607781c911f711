#pragma once

#include <memory>
#include <string>

#include "platform/base/Ref.h"
#include "platform/video/VideoDecoder.h"

class DecodingThread;
class Download;
class Texture;

/// Where a video comes from: `{.url = address}`, or `{.file = "videos/intro.mp4"}` in the content. The two
/// are kept apart so that an address from a server can never name a file.
struct VideoSource {
    std::string url;
    std::string file;
};

/// One video on its way from its source to a texture and the sound output. Game code uses `VideoPlayer` or
/// `videos().playFullScreen`.
class Playback final : public Tracked {
public:
    enum class State { Preparing, Ready, Ended, Failed };

    Playback(VideoSource source, std::shared_ptr<Texture> target);
    ~Playback() override;

    /// Goes on preparing; once ready, plays that many seconds further. A failure is a warning in the log.
    void step(double seconds);
    /// Blocks until the next step has all that it needs.
    void wait();

    State state() const { return current; }
    bool over() const { return current == State::Ended || current == State::Failed; }
    /// All 0 until the video is ready.
    const VideoFormat& format() const { return found; }

private:
    void pollDownload();
    void play(double seconds);
    void feedSound();
    void fail(std::string_view reason);

    VideoSource source;
    std::shared_ptr<Texture> target;
    std::unique_ptr<Download> download;
    std::unique_ptr<DecodingThread> decoding;

    State current = State::Preparing;
    VideoFormat found;
    VideoFrame shown;
    double position = 0;
    size_t samplesFed = 0;
};
