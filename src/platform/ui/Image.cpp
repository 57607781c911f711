/*
 * Draws pictures and plain textures as textured quads, whole or cut to a share. The element's
 * rectangle becomes a frame, the frame a quad, and a partial fill then trims that quad before it
 * goes to the painter. Corners run lower left, upper left, upper right, lower right, and the
 * helpers rely on that order and on upright sides.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <limits>

#include "platform/content/Fields.h"
#include "platform/ui/Painter.h"

namespace {

// A natural size of 200 by 100 in a rectangle of 300 by 300 scales by min(1.5, 3), which gives 300
// by 150. Without a natural size there is no aspect to keep.
Rect frameOf(const Graphic& graphic, bool keepAspect) {
    const Rect rect = graphic.rectTransform().rect();
    const Vec2 natural = graphic.naturalSize();
    if (!keepAspect || natural.x <= 0 || natural.y <= 0) return rect;
    const Vec2 size = natural * std::min(rect.width / natural.x, rect.height / natural.y);
    return {rect.center().x - size.x / 2, rect.center().y - size.y / 2, size.x, size.y};
}

/// The vertex that shows at `point` what the quad shows there.
Vertex vertexAt(const Quad& quad, Vec2 point) {
    const Vec2 span = quad[2].position - quad[0].position;
    const Vec2 offset = point - Vec2(quad[0].position);
    return {{point, 0},
            quad[0].uv + (quad[3].uv - quad[0].uv) * divideOr(offset.x, span.x) +
                (quad[1].uv - quad[0].uv) * divideOr(offset.y, span.y)};
}

// Moves the right corners to the edge and takes their texture coordinates from there, so the
// picture is cut, not squeezed. The clamp keeps an edge outside the quad from stretching it.
Quad leftPart(const Quad& quad, float edge) {
    const float x = glm::clamp(edge, quad[0].position.x, quad[2].position.x);
    return {quad[0], quad[1], vertexAt(quad, {x, quad[2].position.y}),
            vertexAt(quad, {x, quad[3].position.y})};
}

/// Where a ray from a point within the quad leaves it.
Vec2 exitOf(const Quad& quad, Vec2 from, Vec2 direction) {
    constexpr float NEVER = std::numeric_limits<float>::max();
    float reach = NEVER;
    for (int axis = 0; axis < 2; ++axis) {
        const float side = quad[direction[axis] < 0 ? 0 : 2].position[axis];
        // The nearer side wins. From (50, 25) in a quad of 100 by 50, direction (0.6, 0.8) meets
        // the top after 31.25 and the right side after 83.3, so it leaves at (68.75, 50).
        reach = std::min(reach, divideOr(side - from[axis], direction[axis], NEVER));
    }
    return from + direction * reach;
}

void drawSector(Painter& painter, const Quad& quad, Vec2 hub, float degrees, const Paint& paint) {
    // The rays must start within the quad, which need not contain the frame's centre.
    hub = clamp(hub, Vec2(quad[0].position), Vec2(quad[2].position));
    const auto rimAt = [&](float turn) { return vertexAt(quad, exitOf(quad, hub, directionOf(90 - turn))); };

    std::array<Vertex, 7> fan{vertexAt(quad, hub), rimAt(0)};
    size_t count = 2;
    // Clockwise from the upper right, so the fan's points stay in order. On a square, 90 degrees
    // takes in just the first corner, at 45.
    for (const size_t corner : {2, 3, 0, 1}) {
        const float turn = wrapAngle(90 - angleOf(Vec2(quad[corner].position) - hub));
        if (turn < degrees) fan[count++] = quad[corner];
    }
    fan[count++] = rimAt(degrees);
    // Repeating the last vertex turns each quad into a triangle.
    for (size_t i = 2; i < count; ++i) painter.quad({fan[0], fan[i - 1], fan[i], fan[i]}, paint);
}

}  // namespace

void Image::describe(Fields& fields) {
    Graphic::describe(fields);
    fields.add("picture", picture);
    fields.add("keepAspect", keepAspect);
    fields.add("fill", fill);
    fields.add("fillAmount", fillAmount);
}

void Image::draw(Painter& painter) const {
    const Rect frame = frameOf(*this, keepAspect);
    const Quad quad = picture ? picture->quad(frame) : makeQuad(frame);
    const Paint paint{picture ? picture->texture.get() : nullptr, color};
    if (fill == Fill::Whole || fillAmount >= 1) {
        painter.quad(quad, paint);
    } else if (fill == Fill::Horizontal) {
        // The edge is a share of the frame, not of the picture's quad.
        painter.quad(leftPart(quad, frame.x + frame.width * fillAmount), paint);
    } else if (fillAmount > 0) {
        drawSector(painter, quad, frame.center(), 360 * fillAmount, paint);
    }
}

void RawImage::describe(Fields& fields) {
    Graphic::describe(fields);
    fields.add("texture", texture);
    fields.add("keepAspect", keepAspect);
}

void RawImage::draw(Painter& painter) const {
    if (texture) painter.quad(makeQuad(frameOf(*this, keepAspect)), {texture.get(), color});
}
