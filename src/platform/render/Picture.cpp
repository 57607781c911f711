/*
 * Turns a name such as "atlas/frame" into a Picture and works out the corners and texture
 * coordinates it is drawn with. `load` joins a texture with the frame's entry in the atlas's
 * property list, while `of` wraps a whole texture; both give null when there is no texture. The
 * other methods start from the header's `quad()`, so trimming and rotation are settled in one
 * place.
 */
#include "platform/render/Picture.h"

#include <fmt/core.h>

#include "platform/content/PropertyList.h"

namespace {

const PropertyList* findFrame(std::string_view atlasName, std::string_view frameName) {
    const Asset<PropertyList> atlas = findAsset<PropertyList>(fmt::format("textures/{}", atlasName));
    const PropertyList* frames = atlas ? atlas->find("frames") : nullptr;
    return frames ? frames->find(fmt::format("{}.png", frameName)) : nullptr;
}

}  // namespace

Asset<Picture> Picture::load(std::string_view name) {
    const size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    const std::string_view atlasName = name.substr(0, slash);
    const Asset<Texture> texture = findAsset<Texture>(atlasName);
    const PropertyList* frame = texture ? findFrame(atlasName, name.substr(slash + 1)) : nullptr;
    if (!frame) return nullptr;

    const Vec2 trimmed = frame->vectorAt("spriteSize");
    // The offset is that of the trimmed part's centre from the pivot: a 40 x 20 part offset by (5,
    // 0) has its corner at (-15, -10).
    const Vec2 corner = frame->vectorAt("spriteOffset") - trimmed / 2.0f;
    const Rect pixels = frame->rectAt("textureRect");
    const Vec2 whole = texture->size();
    return std::make_shared<Picture>(Picture{
        .texture = texture,
        .size = frame->vectorAt("spriteSourceSize"),
        .area = {corner.x, corner.y, trimmed.x, trimmed.y},
        .region = {pixels.x / whole.x, pixels.y / whole.y, pixels.width / whole.x, pixels.height / whole.y},
        .rotated = frame->flagAt("textureRotated"),
    });
}

Asset<Picture> Picture::of(Asset<Texture> texture) {
    if (!texture) return nullptr;
    // Read first, because the texture is moved away below.
    const Vec2 size = texture->size();
    return std::make_shared<Picture>(
        Picture{std::move(texture), size, {-size.x / 2, -size.y / 2, size.x, size.y}});
}

Quad Picture::quad(Rect frame) const {
    const Vec2 stretch{divideOr(frame.width, size.x), divideOr(frame.height, size.y)};
    Quad corners = quad();
    for (Vertex& corner : corners) corner.position = {frame.center() + Vec2(corner.position) * stretch, 0};
    return corners;
}

Vec2 Picture::uvAt(Vec2 fraction) const {
    const Quad corners = quad();
    const Vec2 origin = corners[0].uv;
    // Steps along the quad's own edges, so a rotated frame needs no case of its own.
    return origin + (corners[3].uv - origin) * fraction.x + (corners[1].uv - origin) * fraction.y;
}
