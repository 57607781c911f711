#pragma once

// What the game and its decoder module know of each other. The module is a library of its own, opened when
// the first video plays, because the codecs take more time and memory to load than all the rest of the game.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/render/Bitmap.h"

struct VideoFormat {
    int width = 0;
    int height = 0;
    /// These are 0 when the file doesn't tell.
    int64_t frameCount = 0;
    float frameRate = 0;
};

struct VideoFrame {
    /// Seconds from the beginning.
    double time = 0;
    /// Row by row from the top.
    std::vector<Pixel> pixels;
};

/// Every operation is slow, and throws `std::runtime_error` for a file that is damaged or beyond the limits,
/// or as soon as it sees that it is to stop.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    virtual VideoFormat format() const = 0;
    /// The whole sound track; empty when there is none.
    virtual Samples decodeSound() = 0;
    /// False after the last frame.
    virtual bool decodeFrame(VideoFrame& frame) = 0;
};

/// The module's one export, which has the name `VIDEO_MODULE_ENTRY`.
struct VideoModule {
    /// `file` and `stop` must outlive the decoder. Once `stop` is true, what the decoder is doing ends soon.
    std::unique_ptr<VideoDecoder> (*open)(std::string_view file, const std::atomic<bool>& stop);
};

inline constexpr const char* VIDEO_MODULE_ENTRY = "videoModule";
