#pragma once

#include <array>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/video/VideoDecoder.h"

/// Decodes one video on a thread of its own, a few frames ahead of the one who shows them.
class DecodingThread {
public:
    enum class Stage { Opening, Decoding, Finished, Failed };

    /// `fetch` gives the file's bytes, and is called on the thread.
    explicit DecodingThread(std::function<std::string()> fetch);
    ~DecodingThread();

    /// `Decoding` for as long as there are frames to take.
    Stage stage() const;
    /// These two are there once the stage has been `Decoding`.
    const VideoFormat& format() const { return found; }
    const Samples& sound() const { return samples; }
    /// At the stage `Failed`.
    const std::string& error() const { return failure; }

    /// Swaps the latest frame that is due at `time` into `frame`. False when there is no new one.
    bool takeFrame(double time, VideoFrame& frame);
    /// Blocks until the thread is as far ahead as it can get.
    void wait();

private:
    void run(const std::string& file);
    void enter(Stage stage);
    /// Null when the thread is to end.
    VideoFrame* awaitFreeSlot();
    bool full() const { return decoded - taken == ring.size(); }

    VideoFormat found;
    Samples samples;
    std::string failure;

    mutable std::mutex mutex;
    std::condition_variable changed;
    Stage reached = Stage::Opening;
    bool abandoned = false;
    std::array<VideoFrame, 3> ring;
    size_t decoded = 0;
    size_t taken = 0;

    std::thread thread;
};
