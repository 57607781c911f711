#pragma once

#include "core/ObjBase.h"

struct Material;
class MeshRenderer;
class Texture;

/// A flat picture in its object's x-y plane, drawn by the object's `MeshRenderer`, which it adds if need be.
class QuadSprite : public ObjBase {
public:
    /// The pivot, as a share of the size from the bottom-left corner.
    Vec2 zero{0.5f};
    Vec2 size{1};
    /// The part of the texture that is shown, from 0 to 1 with y from the top.
    Rect textureCoords{0, 0, 1, 1};

    void describe(Fields& fields) override;

    /// The renderer's; null without one.
    Asset<Material> getMaterial() const;
    void setMaterial(Asset<Material> newMaterial);
    /// Builds the quad anew from the fields.
    virtual void UpdateMesh() = 0;

    float getAlpha() const;
    void setAlpha(float a);

    /// The pivot in world units.
    Vec2 Zero() const { return zero * size; }
    void Zero(Vec2 value) { setShareOfSize(zero, value); }

protected:
    // The quad is built as early as it can be, so that others can measure and fade it, even while it is
    // inactive.
    void onLoad() override { onCreate(); }
    void onCreate() override;
    void onStart() override { UpdateMesh(); }

    /// Null without a material, or with a plain one.
    const Texture* texture() const;
    /// Of the texture; 1 by 1 without one.
    Vec2 textureSize() const;
    /// Takes the region in pixels.
    void storeTextureCoords(Rect pixels);
    /// Does nothing while the size is 0.
    void setShareOfSize(Vec2& share, Vec2 worldUnits) const;
    void showQuad(Vec2 drawnSize, Vec2 pivot, bool rotated = false);

private:
    /// For a renderer that has none yet.
    Asset<Material> material;
};
