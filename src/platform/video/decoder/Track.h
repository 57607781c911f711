#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <atomic>
#include <memory>
#include <string_view>

template <auto Free>
struct Release {
    template <class T>
    void operator()(T* thing) const {
        if constexpr (std::is_invocable_v<decltype(Free), T*>) {
            Free(thing);
        } else {
            Free(&thing);
        }
    }
};

/// Owns one of FFmpeg's objects.
template <class T, auto Free>
using Owned = std::unique_ptr<T, Release<Free>>;

/// Gives `result` back, unless it is one of FFmpeg's errors: those are thrown.
int checked(int result);

/// The pictures or the sound of an MP4 or WebM file in memory. FFmpeg gets these bytes and no other way to
/// read, so nothing in a file can make it open another file or an address. Only the few codecs that the
/// game's videos use are opened: a track in any other is refused before anything is decoded.
class Track {
public:
    /// Once `stop` is true, reading fails.
    Track(std::string_view file, AVMediaType kind, const std::atomic<bool>& stop);
    Track(const Track&) = delete;

    /// Null when the file has no track of that kind.
    const AVStream* stream() const { return chosen; }
    /// The length of the file in seconds; 0 when it doesn't tell.
    double duration() const;
    /// Valid until the next call; null after the last.
    const AVFrame* nextFrame();

private:
    static int read(void* self, uint8_t* bytes, int room);
    static int64_t seek(void* self, int64_t offset, int whence);
    static void freeReader(AVIOContext* reader);
    static int interrupted(void* self);

    void openContainer();
    void openCodec();
    void feedCodec();

    std::string_view file;
    const std::atomic<bool>* stop;
    size_t position = 0;
    Owned<AVIOContext, freeReader> reader;
    Owned<AVFormatContext, avformat_close_input> container;
    const AVStream* chosen = nullptr;
    Owned<AVCodecContext, avcodec_free_context> codec;
    Owned<AVPacket, av_packet_free> packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> frame{av_frame_alloc()};
};
