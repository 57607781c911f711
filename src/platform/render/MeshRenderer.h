#pragma once

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"

/// Draws a mesh with a material. Code fills the mesh, or a scene asks for a `shape`. A clone gets no mesh but
/// that of the shape: whoever filled the original's fills the copy's.
class MeshRenderer final : public Renderer {
public:
    /// Without one, a shape is opaque and a mesh made by code is not drawn.
    Asset<Material> material;
    Mesh mesh;
    /// The distances from a perspective camera between which the mesh fades away, vertex by vertex.
    Vec2 fadeRange{0};

    // The shape is built at creation.
    Shape shape = Shape::None;
    Vec3 size{1};
    /// In place of the material's.
    Asset<Picture> picture;
    Vec2 tiles{1};

    Bounds localBounds() const override;
    Paint paint() const override;
    void draw(DrawList& list) const override;
    void describe(Fields& fields) override;

private:
    void onCreate() override;
};
