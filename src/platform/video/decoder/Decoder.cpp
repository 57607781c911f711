// The decoder module, on FFmpeg.

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <stdexcept>

#include "platform/video/VideoDecoder.h"
#include "platform/video/decoder/Track.h"

namespace {

constexpr int LONGEST_SECONDS = 600;
/// The scaler's vector code may write this many pixels beyond the last.
constexpr size_t SCALER_OVERRUN = 16;

// Applied to the stated length, to each converted picture's time and to the sound decoded so far,
// because a header's length need not match what follows. Exactly 600 seconds still passes.
void requireShort(double seconds) {
    if (seconds > LONGEST_SECONDS) throw std::runtime_error("the video is too long");
}

/// Turns a track's sound into the game's format.
class Resampler {
public:
    // The context isn't set up by hand: `swr_convert_frame` configures it from the first frames it
    // gets. A part whose format differs from the first makes it fail, and `checked` throws.
    void append(const AVFrame& sound, Samples& samples) {
        // Emptying the frame lets the resampler allocate a buffer of the right size, but also
        // clears the format, which is why the three fields are set again each time.
        av_frame_unref(converted.get());
        av_channel_layout_default(&converted->ch_layout, 1);
        converted->format = AV_SAMPLE_FMT_S16;
        converted->sample_rate = SAMPLE_RATE;
        checked(swr_convert_frame(context.get(), converted.get(), &sound));
        const auto* first = reinterpret_cast<const int16_t*>(converted->data[0]);
        samples.insert(samples.end(), first, first + converted->nb_samples);
    }

private:
    Owned<SwrContext, swr_free> context{swr_alloc()};
    Owned<AVFrame, av_frame_free> converted{av_frame_alloc()};
};

class Decoder final : public VideoDecoder {
public:
    Decoder(std::string_view file, const std::atomic<bool>& stop)
        : pictures(file, AVMEDIA_TYPE_VIDEO, stop), sound(file, AVMEDIA_TYPE_AUDIO, stop), stop(stop) {
        // Headers may promise anything: a video is one whose first picture decodes.
        if (pictures.stream()) upcoming = pictures.nextFrame();
        if (!upcoming) throw std::runtime_error("the file has no pictures");
        requireShort(pictures.duration());
        const AVRational rate = pictures.stream()->avg_frame_rate;
        found = {.width = upcoming->width, .height = upcoming->height};
        if (rate.num > 0 && rate.den > 0) found.frameRate = static_cast<float>(av_q2d(rate));
        // For example, 10 seconds at 25 frames a second give 250.
        found.frameCount = std::llround(pictures.duration() * found.frameRate);
        startTime = timeOf(*upcoming);
    }

    VideoFormat format() const override { return found; }

    Samples decodeSound() override {
        Samples samples;
        if (!sound.stream()) return samples;
        Resampler resampler;
        while (const AVFrame* part = sound.nextFrame()) {
            // `Track` looks at `stop` when it reads bytes, so this covers sound that is already
            // buffered.
            if (stop) throw std::runtime_error("stopped");
            resampler.append(*part, samples);
            // Checked after each part, so a long track is given up soon after the limit instead of
            // filling memory.
            requireShort(static_cast<double>(samples.size()) / SAMPLE_RATE);
        }
        return samples;
    }

    // Works one picture ahead. `upcoming` points at the frame that `nextFrame` reuses, so it must
    // be converted before the next one is fetched.
    bool decodeFrame(VideoFrame& frame) override {
        if (!upcoming) return false;
        frame.time = timeOf(*upcoming) - startTime;
        requireShort(frame.time);
        convert(*upcoming, frame.pixels);
        upcoming = pictures.nextFrame();
        return true;
    }

private:
    double timeOf(const AVFrame& picture) const {
        if (picture.best_effort_timestamp == AV_NOPTS_VALUE) return startTime;
        return static_cast<double>(picture.best_effort_timestamp) * av_q2d(pictures.stream()->time_base);
    }

    void convert(const AVFrame& picture, std::vector<Pixel>& pixels) {
        // The cached call either returns the old context or frees it and makes another, so
        // ownership is released to it first. A picture of another size is scaled to the first
        // one's.
        scaler.reset(sws_getCachedContext(
            scaler.release(), picture.width, picture.height, static_cast<AVPixelFormat>(picture.format),
            found.width, found.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler) throw std::runtime_error("the pictures can't be converted");
        const int strides[4] = {found.width * int{sizeof(Pixel)}};
        const size_t size = static_cast<size_t>(found.width) * found.height;
        // Room for the overrun is added for the scaling and cut off afterwards: 640 by 360 needs
        // 230400 pixels and gets 230416 meanwhile.
        pixels.resize(size + SCALER_OVERRUN);
        uint8_t* const planes[4] = {reinterpret_cast<uint8_t*>(pixels.data())};
        checked(sws_scale(scaler.get(), picture.data, picture.linesize, 0, picture.height, planes, strides));
        pixels.resize(size);
    }

    // Two readers over the same bytes, so decoding the sound to its end doesn't move the place in
    // the pictures. The bytes must outlive both.
    Track pictures;
    Track sound;
    const std::atomic<bool>& stop;
    const AVFrame* upcoming = nullptr;
    VideoFormat found;
    double startTime = 0;
    Owned<SwsContext, sws_freeContext> scaler;
};

std::unique_ptr<VideoDecoder> openVideo(std::string_view file, const std::atomic<bool>& stop) {
    // This level holds for the whole process.
    av_log_set_level(AV_LOG_QUIET);
    return std::make_unique<Decoder>(file, stop);
}

}  // namespace

extern "C" const VideoModule videoModule{openVideo};
