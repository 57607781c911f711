/*
 * Feeds a file held in memory to FFmpeg through read and seek callbacks, and hands out the decoded
 * frames of one stream. The constructor opens the container, picks the first stream of the wanted
 * kind and opens a codec for it. After that `nextFrame` drives everything: it asks the codec for a
 * frame and, while the codec wants more input, has `feedCodec` read another packet. FFmpeg's error
 * codes become exceptions in `checked`, while the end of the stream is returned as null.
 */
#include "platform/video/decoder/Track.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string>

namespace {

constexpr int READ_BUFFER_BYTES = 32 << 10;
/// Full HD, with the margins that codecs add.
constexpr int64_t MOST_PIXELS = 2048 * 1152;
/// MP4 (and its kin, which share its reader) and WebM (with the rest of its family).
constexpr const char* CONTAINERS = "mov,mp4,matroska,webm";
constexpr std::array CODECS{AV_CODEC_ID_H264, AV_CODEC_ID_VP8,  AV_CODEC_ID_VP9,    AV_CODEC_ID_AV1,
                            AV_CODEC_ID_AAC,  AV_CODEC_ID_OPUS, AV_CODEC_ID_VORBIS, AV_CODEC_ID_MP3};

}  // namespace

int checked(int result) {
    if (result >= 0) return result;
    char text[AV_ERROR_MAX_STRING_SIZE];
    throw std::runtime_error(av_make_error_string(text, sizeof text, result));
}

Track::Track(std::string_view file, AVMediaType kind, const std::atomic<bool>& stop)
    : file(file), stop(&stop) {
    openContainer();
    for (AVStream* each : std::span(container->streams, container->nb_streams)) {
        if (!chosen && each->codecpar->codec_type == kind) {
            chosen = each;
        } else {
            // Tells the demuxer to drop the packets of this stream. A second sound track ends up
            // here too.
            each->discard = AVDISCARD_ALL;
        }
    }
    if (chosen) openCodec();
}

// Needs a chosen stream. Its length counts in its own time base, so 900000 at 1/90000 is 10
// seconds, while the container's counts in microseconds.
double Track::duration() const {
    if (chosen->duration > 0) return static_cast<double>(chosen->duration) * av_q2d(chosen->time_base);
    return container->duration > 0 ? static_cast<double>(container->duration) / AV_TIME_BASE : 0;
}

const AVFrame* Track::nextFrame() {
    while (true) {
        const int result = avcodec_receive_frame(codec.get(), frame.get());
        if (result == AVERROR_EOF) return nullptr;
        if (result != AVERROR(EAGAIN)) {
            checked(result);
            return frame.get();
        }
        feedCodec();
    }
}

int Track::read(void* self, uint8_t* bytes, int room) {
    Track& track = *static_cast<Track*>(self);
    if (*track.stop) return AVERROR_EXIT;
    // A seek may have gone past the end, where `copy` would throw, so this test comes first.
    if (track.position >= track.file.size()) return AVERROR_EOF;
    const size_t count = track.file.copy(reinterpret_cast<char*>(bytes), room, track.position);
    track.position += count;
    return static_cast<int>(count);
}

int64_t Track::seek(void* self, int64_t offset, int whence) {
    Track& track = *static_cast<Track*>(self);
    // FFmpeg asks for the size this way, and the position must stay as it is.
    if (whence == AVSEEK_SIZE) return std::ssize(track.file);
    if (whence != SEEK_SET || offset < 0) return AVERROR(EINVAL);
    track.position = offset;
    return offset;
}

void Track::freeReader(AVIOContext* reader) {
    // FFmpeg may have replaced the buffer it was given, so the current one is freed, and before
    // the context that points to it.
    av_free(reader->buffer);
    avio_context_free(&reader);
}

int Track::interrupted(void* self) {
    return *static_cast<Track*>(self)->stop ? 1 : 0;
}

void Track::openContainer() {
    auto* buffer = static_cast<uint8_t*>(av_malloc(READ_BUFFER_BYTES));
    // The callbacks get `this`, so a track must stay at its address.
    reader.reset(avio_alloc_context(buffer, READ_BUFFER_BYTES, 0, this, &Track::read, nullptr, &Track::seek));
    AVFormatContext* opening = avformat_alloc_context();
    opening->pb = reader.get();
    opening->interrupt_callback = {&Track::interrupted, this};
    // Copied with FFmpeg's allocator, because the context frees its options itself.
    opening->format_whitelist = av_strdup(CONTAINERS);
    opening->protocol_whitelist = av_strdup("none");
    opening->io_open = [](AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
        return AVERROR(EPERM);
    };
    checked(avformat_open_input(&opening, "", nullptr, nullptr));  // frees the context when it fails
    container.reset(opening);
}

void Track::openCodec() {
    const AVCodecID id = chosen->codecpar->codec_id;
    if (std::ranges::find(CODECS, id) == CODECS.end()) {
        throw std::runtime_error(std::string("the game doesn't play ") + avcodec_get_name(id));
    }
    const AVCodec* kind = avcodec_find_decoder(id);
    if (!kind) checked(AVERROR_DECODER_NOT_FOUND);
    codec.reset(avcodec_alloc_context3(kind));
    checked(avcodec_parameters_to_context(codec.get(), chosen->codecpar));
    // The stream's parameters don't include the time base, so it is handed over separately.
    codec->pkt_timebase = chosen->time_base;
    codec->max_pixels = MOST_PIXELS;
    checked(avcodec_open2(codec.get(), kind, nullptr));
}

void Track::feedCodec() {
    av_packet_unref(packet.get());
    const int result = av_read_frame(container.get(), packet.get());
    if (result == AVERROR_EOF) {
        // An empty packet starts draining: the codec gives out the frames it still holds and then
        // reports the end.
        checked(avcodec_send_packet(codec.get(), nullptr));
    } else if (checked(result); packet->stream_index == chosen->index) {
        checked(avcodec_send_packet(codec.get(), packet.get()));
    }
}
