#include "platform/audio/AudioClip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <fmt/core.h>
#include <vorbis/vorbisfile.h>

#include <bit>

#include "platform/content/Content.h"

namespace {

class OggFile {
public:
    explicit OggFile(const std::string& path) : opened(ov_fopen(path.c_str(), &file) == 0) {}
    OggFile(const OggFile&) = delete;
    ~OggFile() {
        if (opened) ov_clear(&file);
    }

    bool playable() {
        const vorbis_info* info = opened ? ov_info(&file, -1) : nullptr;
        return info && info->channels == 1 && info->rate == SAMPLE_RATE && sampleCount() > 0;
    }

    int64_t sampleCount() { return ov_pcm_total(&file, -1); }

    /// Gives the number of samples read, which is 0 at the end.
    size_t read(int16_t* samples, size_t room) {
        const int bigEndian = std::endian::native == std::endian::big;
        const long bytes =
            ov_read(&file, reinterpret_cast<char*>(samples), static_cast<int>(room * sizeof(int16_t)),
                    bigEndian, sizeof(int16_t), /*signed*/ 1, nullptr);
        return bytes > 0 ? bytes / sizeof(int16_t) : 0;
    }

private:
    OggVorbis_File file{};
    bool opened;
};

}  // namespace

Asset<AudioClip> AudioClip::load(std::string_view name) {
    const std::string path = content().locate(fmt::format("{}.ogg", name));
    if (path.empty()) return nullptr;
    OggFile ogg(path);
    if (!ogg.playable()) {
        throw ContentError(fmt::format("{}.ogg: expected mono Ogg Vorbis at {} Hz", name, SAMPLE_RATE));
    }
    const float length = static_cast<float>(ogg.sampleCount()) / SAMPLE_RATE;
    return std::make_shared<AudioClip>(AudioClip{std::string(name), length, path});
}

Samples AudioClip::decode() const {
    OggFile ogg(file);
    if (!ogg.playable()) return {};
    Samples samples(ogg.sampleCount());
    size_t filled = 0;
    while (const size_t count = ogg.read(samples.data() + filled, samples.size() - filled)) filled += count;
    samples.resize(filled);
    return samples;
}
