/*
 * Draws a mesh at its object's place, with a paint mixed from its own fields and the material's.
 * `onCreate` builds the mesh when a shape is set, and otherwise leaves it alone.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/content/Fields.h"
#include "platform/render/DrawList.h"

Bounds MeshRenderer::localBounds() const {
    return Bounds::around(mesh.vertices);
}

Paint MeshRenderer::paint() const {
    Paint paint{nullptr, color, Surface::Opaque, cutoff, fadeRange};
    if (material) {
        const Color& tint = material->color;
        // The colours multiply, so alphas of 0.5 and 0.5 give 0.25.
        paint.color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
        paint.texture = material->texture.get();
        paint.surface = material->surface;
    }
    // Comes after the material, so that the renderer's own picture wins.
    if (picture) paint.texture = picture->texture.get();
    const bool seeThrough = paint.color.a < 1 || fadeRange != Vec2(0);
    // An opaque surface would ignore alpha, so a see-through one is blended; `Cutoff` stays as it
    // is.
    if (paint.surface == Surface::Opaque && seeThrough) paint.surface = Surface::Blended;
    return paint;
}

void MeshRenderer::draw(DrawList& list) const {
    if (material || shape != Shape::None) list.add(mesh, paint(), object().matrix());
}

void MeshRenderer::describe(Fields& fields) {
    Renderer::describe(fields);
    fields.add("material", material);
    fields.add("fadeRange", fadeRange);
    fields.add("shape", shape);
    fields.add("size", size);
    fields.add("picture", picture);
    fields.add("tiles", tiles);
}

void MeshRenderer::onCreate() {
    if (shape == Shape::None) return;
    // Without a picture from either, the shape gets a default `Picture`.
    const Asset<Picture> shown = picture || !material ? picture : material->picture;
    mesh = makeShape(shape, size, shown ? *shown : Picture(), tiles);
}
