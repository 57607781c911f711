#include "platform/render/gl/GlTextures.h"

#include "platform/Engine.h"
#include "platform/content/Content.h"

namespace {

/// Larger atlases hold backdrops, which are drawn at their own size; smaller copies would only cost memory.
constexpr size_t MOST_PIXELS_WITH_MIPMAPS = 2'000'000;
/// Seconds after which a texture that is not drawn goes without being asked.
constexpr double LONGEST_IDLE = 60;

void premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a == 255) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

Bitmap halved(const Bitmap& large) {
    Bitmap small(std::max(large.width / 2, 1), std::max(large.height / 2, 1));
    for (int y = 0; y < small.height; ++y) {
        const int top = std::max((2 * y + 1) * large.height / (2 * small.height) - 1, 0);
        const int bottom = std::min(top + 1, large.height - 1);
        for (int x = 0; x < small.width; ++x) {
            const int left = std::max((2 * x + 1) * large.width / (2 * small.width) - 1, 0);
            const int right = std::min(left + 1, large.width - 1);
            const auto mean = [&](uint8_t Pixel::*channel) {
                return static_cast<uint8_t>((large.at(left, top).*channel + large.at(right, top).*channel +
                                             large.at(left, bottom).*channel +
                                             large.at(right, bottom).*channel + 2) /
                                            4);
            };
            small.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return small;
}

void sendLevel(int level, const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
}

/// A software driver that is asked to make these compiles shaders for it, which stalls the first frame.
void sendSmallerLevels(int level, const Bitmap& above) {
    if (above.pixels.size() <= 1) return;
    const Bitmap smaller = halved(above);
    sendLevel(level, smaller);
    sendSmallerLevels(level + 1, smaller);
}

}  // namespace

GlTextures::GlTextures() {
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
    Bitmap bitmap = texture.readPixels();
    if (alpha == Alpha::Premultiplied) premultiply(bitmap);
    sendLevel(0, bitmap);

    const bool mipmaps =
        mipmapsOfAnySize && !texture.name().empty() && bitmap.pixels.size() <= MOST_PIXELS_WITH_MIPMAPS;
    if (mipmaps) sendSmallerLevels(1, bitmap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    upload.source = texture.weak_from_this();
    upload.revision = texture.revision();
    upload.bytes = bitmap.pixels.size() * sizeof(Pixel) * (mipmaps ? 4 : 3) / 3;
}
