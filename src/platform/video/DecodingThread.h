#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/video/VideoDecoder.h"

/// Decodes one video on a thread of its own, a few frames ahead of the one who shows them.
class DecodingThread {
public:
    enum class Stage { Opening, Decoding, Finished, Failed };

    /// `fetch` gives the file's bytes, and is called on the thread.
    explicit DecodingThread(std::function<std::string()> fetch);
    /// Tells the thread to stop, and doesn't wait for it: it ends on its own soon after, with all that it
    /// holds.
    ~DecodingThread();

    /// `Decoding` for as long as there are frames to take.
    Stage stage() const;
    /// These two are there once the stage has been `Decoding`.
    const VideoFormat& format() const;
    const Samples& sound() const;
    /// At the stage `Failed`.
    const std::string& error() const;

    /// Swaps the latest frame that is due at `time` into `frame`. False when there is no new one.
    bool takeFrame(double time, VideoFrame& frame);
    /// Blocks until the thread is as far ahead as it can get.
    void wait();

    /// Waits at most that long for every thread to end, those that have been let go included. False when
    /// some are still at work.
    static bool awaitAllEnded(std::chrono::duration<double> patience);

private:
    struct Shared;

    std::shared_ptr<Shared> shared;
};
