#include "platform/render/gl/GlTextures.h"

#include <malloc.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/content/Content.h"
#include "platform/render/Premultiplied.h"

namespace {

/// Larger atlases hold backdrops, which are drawn at their own size; smaller copies would only cost memory.
constexpr size_t MOST_PIXELS_WITH_MIPMAPS = 2'000'000;
/// Seconds after which a texture that is not drawn goes without being asked.
constexpr double LONGEST_IDLE = 60;
/// Blocks from this size on go back to the system when they are freed.
constexpr int LARGE_BLOCK_BYTES = 1 << 20;
/// Few enough to stay in the processor's cache.
constexpr int ROWS_AT_ONCE = 16;

Pixel meanOf(Pixel first, Pixel second, Pixel third, Pixel fourth) {
    if (first == second && first == third && first == fourth) return first;
    const auto mean = [&](uint8_t Pixel::*channel) {
        return static_cast<uint8_t>(
            (first.*channel + second.*channel + third.*channel + fourth.*channel + 2) / 4);
    };
    return {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
}

/// Fills one level of the bound texture, and the smaller ones after it, from rows that come one by one: a
/// whole atlas in memory beside its texture would set the program's peak. The smaller levels are made here
/// because a software driver compiles shaders to make them, which stalls the first frame.
class LevelWriter {
public:
    LevelWriter(int level, glm::ivec2 size, bool mipmaps)
        : level(level), size(size), band(size.x, ROWS_AT_ONCE) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (mipmaps && size != glm::ivec2(1))
            smaller = std::make_unique<LevelWriter>(level + 1, glm::max(size / 2, 1), true);
    }

    /// The place for the next row, which `finishRow` takes.
    Pixel* nextRow() { return rowAt(written); }

    void finishRow() {
        if (smaller) passDown();
        const int waiting = written++ % ROWS_AT_ONCE + 1;
        if (waiting < ROWS_AT_ONCE && written < size.y) return;
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, written - waiting, size.x, waiting, GL_RGBA,
                        GL_UNSIGNED_BYTE, band.pixels.data());
    }

private:
    Pixel* rowAt(int y) { return band.pixels.data() + y % ROWS_AT_ONCE * size.x; }

    /// The two neighbouring rows or columns that meet at the middle of one of the smaller level.
    std::pair<int, int> sourcesOf(int index, int axis) const {
        // Along an odd side, the pixel that is left over is skipped half-way.
        const int second = 2 * index + 1 + (size[axis] % 2 == 1 && 2 * index + 1 >= smaller->size[axis]);
        return size[axis] == 1 ? std::pair(0, 0) : std::pair(second - 1, second);
    }

    void passDown() {
        const auto [top, bottom] = sourcesOf(smaller->written, 1);
        if (bottom != written) return;
        const Pixel *upper = rowAt(top), *lower = rowAt(bottom);
        Pixel* halved = smaller->nextRow();
        for (int x = 0; x < smaller->size.x; ++x) {
            const auto [left, right] = sourcesOf(x, 0);
            halved[x] = meanOf(upper[left], upper[right], lower[left], lower[right]);
        }
        smaller->finishRow();
    }

    int level;
    glm::ivec2 size;
    Bitmap band;
    int written = 0;
    std::unique_ptr<LevelWriter> smaller;
};

}  // namespace

GlTextures::GlTextures() {
    // A software driver keeps its textures on the heap, where the holes they leave would add up level by
    // level.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    mipmapsOfAnySize = extensions && contains(extensions, "GL_OES_texture_npot");
    content().onUnloadUnused.subscribe(*this, [this] { sweepWanted = true; });
}

template <class Condition>
void GlTextures::dropIf(Condition condition) {
    std::erase_if(uploads, [&](const auto& entry) {
        if (!condition(entry.second)) return false;
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
}

GlTextures::~GlTextures() {
    dropIf([](const Upload&) { return true; });
}

void GlTextures::prepare(const DrawList& list) {
    if (sceneName != content().sceneName()) {
        sceneName = content().sceneName();
        sweepWanted = true;
    }
    for (auto& [key, upload] : uploads) upload.inUse = false;
    for (const DrawList::Batch& batch : list.batches()) {
        if (const auto found = uploads.find(keyOf(batch.state)); found != uploads.end())
            found->second.inUse = true;
    }
    dropIf([&](const Upload& upload) {
        return upload.source.expired() ||
               (!upload.inUse && (sweepWanted || since(upload.lastUsed) > LONGEST_IDLE));
    });
    sweepWanted = false;
}

void GlTextures::bind(const DrawList::State& state) {
    const auto [texture, alpha] = keyOf(state);
    Upload& upload = uploads[{texture, alpha}];
    const bool fresh = upload.id == 0;
    if (fresh) glGenTextures(1, &upload.id);
    glBindTexture(GL_TEXTURE_2D, upload.id);
    if (fresh || upload.revision != texture->revision()) send(*texture, alpha, upload);
    upload.lastUsed = now();
}

size_t GlTextures::bytes() const {
    size_t total = 0;
    for (const auto& [key, upload] : uploads) total += upload.bytes;
    return total;
}

GlTextures::Key GlTextures::keyOf(const DrawList::State& state) const {
    return {state.texture ? state.texture : white.get(),
            state.surface == Surface::Cutoff ? Alpha::Straight : Alpha::Premultiplied};
}

void GlTextures::send(const Texture& texture, Alpha alpha, Upload& upload) const {
    const glm::ivec2 size(texture.width(), texture.height());
    const size_t pixelCount = size.x * size.y;
    const bool mipmaps =
        mipmapsOfAnySize && !texture.name().empty() && pixelCount <= MOST_PIXELS_WITH_MIPMAPS;
    // The filter comes first, since it tells the driver how many levels to make room for.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    LevelWriter writer(0, size, mipmaps);
    texture.readRows([&](int, std::span<const Pixel> row) {
        if (alpha == Alpha::Premultiplied) {
            std::ranges::transform(row, writer.nextRow(), [](Pixel pixel) { return premultiplied(pixel); });
        } else {
            std::ranges::copy(row, writer.nextRow());
        }
        writer.finishRow();
    });

    upload.source = texture.weak_from_this();
    upload.revision = texture.revision();
    upload.bytes = pixelCount * sizeof(Pixel) * (mipmaps ? 4 : 3) / 3;
}
