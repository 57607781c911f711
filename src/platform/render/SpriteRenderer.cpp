/*
 * Draws a picture as one quad or, when it is large and lies level before an unrotated orthographic
 * camera, as strips that leave out its clear parts. `quad` gives the shape for the bounds and for
 * both ways of drawing, so they agree. The strips need the texture's coverage, which is known only
 * once its pixels have been read; until then the whole quad is drawn.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/content/Fields.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Object.h"

namespace {

constexpr float FEWEST_PIXELS_TO_CUT = 400 * 400;

}  // namespace

Bounds SpriteRenderer::localBounds() const {
    return Bounds::around(quad());
}

Paint SpriteRenderer::paint() const {
    return {picture ? picture->texture.get() : nullptr, color};
}

void SpriteRenderer::draw(DrawList& list) const {
    if (isWorthCutting()) {
        drawWithoutClearParts(list);
    } else {
        list.add(quad(), paint(), object().matrix());
    }
}

void SpriteRenderer::describe(Fields& fields) {
    Renderer::describe(fields);
    fields.add("picture", picture);
    fields.add("size", size);
}

Quad SpriteRenderer::quad() const {
    const Rect frame{-size.x / 2, -size.y / 2, size.x, size.y};
    if (!picture) return makeQuad(frame);
    // Both sides must be 0 to keep the natural size.
    return size == Vec2(0) ? picture->quad() : picture->quad(frame);
}

bool SpriteRenderer::isWorthCutting() const {
    if (!picture || picture->rotated || picture->area.width * picture->area.height < FEWEST_PIXELS_TO_CUT)
        return false;
    // Strips that don't lie level on the screen would leave pinholes between them.
    const Vec3 across = object().matrix()[0];
    const Ref<Camera> camera = Camera::main();
    return picture->texture->coverage() && across.y == 0 && camera && camera->orthographic &&
           camera->object().rotation() == NO_ROTATION;
}

void SpriteRenderer::drawWithoutClearParts(DrawList& list) const {
    const Vec2 textureSize = picture->texture->size();
    // The region was divided by the texture's size when loaded; rounding brings back whole pixels.
    const Vec2 regionStart = glm::round(picture->region.min() * textureSize);
    const Vec2 regionSize = glm::round(picture->region.size() * textureSize);
    const Quad whole = quad();
    const Rect region{regionStart.x, regionStart.y, regionSize.x, regionSize.y};
    picture->texture->coverage()->forStrips(region, [&](Rect strip) {
        Quad part = makeQuad(strip);
        for (Vertex& corner : part) {
            // From the top-left corner to the bottom-right one
            const Vec2 fraction = (Vec2(corner.position) - regionStart) / regionSize;
            // With a region 200 wide from 100, a strip corner at 150 has the fraction 0.25 and
            // lands a quarter of the way across. Mixing each axis by itself holds only for
            // unrotated frames, which `isWorthCutting` ensures.
            corner = {mix(whole[1].position, whole[3].position, Vec3(fraction, 0)),
                      mix(whole[1].uv, whole[3].uv, fraction)};
        }
        list.add(part, paint(), object().matrix());
    });
}
