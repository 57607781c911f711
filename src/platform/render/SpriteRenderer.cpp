#include "platform/render/SpriteRenderer.h"

#include "platform/content/Fields.h"
#include "platform/render/DrawList.h"

Bounds SpriteRenderer::localBounds() const {
    return Bounds::around(quad());
}

Paint SpriteRenderer::paint() const {
    return {picture ? picture->texture.get() : nullptr, color};
}

void SpriteRenderer::draw(DrawList& list) const {
    list.add(quad(), paint(), object().matrix());
}

void SpriteRenderer::describe(Fields& fields) {
    Renderer::describe(fields);
    fields.add("picture", picture);
    fields.add("size", size);
}

Quad SpriteRenderer::quad() const {
    const Rect frame{-size.x / 2, -size.y / 2, size.x, size.y};
    if (!picture) return makeQuad(frame);
    return size == Vec2(0) ? picture->quad() : picture->quad(frame);
}
