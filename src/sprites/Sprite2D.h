#pragma once

#include "core/Roles.h"
#include "sprites/QuadSprite.h"

class SpriteTextureMap2D;

/// Shows a rectangle of its material's whole texture.
class Sprite2D final : public QuadSprite, public Redrawable {
public:
    bool pixelCorrect = true;

    void describe(Fields& fields) override;

    void UpdateMesh() override { showQuad(size, zero); }
    void Redraw() override { UpdateMesh(); }

    Vec2 getSize() const { return size; }
    void setSize(Vec2 newSize);
    float getAlfa() const { return getAlpha(); }
    void setAlfa(float a) { setAlpha(a); }

    // These only store.
    Vec2 Size() const { return size; }
    void Size(Vec2 value) { size = value; }
    /// In pixels of the texture.
    Rect TextureCoords() const;
    void TextureCoords(Rect pixels) { storeTextureCoords(pixels); }
    float Alfa() const { return alfa; }
    void Alfa(float value) { alfa = value; }
    bool PixelCorrect() const { return pixelCorrect; }
    void PixelCorrect(bool value) { pixelCorrect = value; }

private:
    float alfa = 1;
};

/// Keeps its object's sprite, of either kind, as large as the screen.
class Sprite2DFullScreen final : public ObjBase {
private:
    void onStart() override;
    void onFrame() override;

    Ref<Sprite2D> spr2D;
    Ref<SpriteTextureMap2D> sprTex;
};
