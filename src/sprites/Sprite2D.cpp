/*
 * Sizes sprites and converts their texture region to pixels. The full-screen component finds its
 * sprite once at the start and then checks its size in each frame.
 */
#include "sprites/Sprite2D.h"

#include "platform/device/Screen.h"
#include "sprites/SpriteTextureMap2D.h"
#include "sprites/TouchObject.h"

void Sprite2D::describe(Fields& fields) {
    QuadSprite::describe(fields);
    fields.add("size", size);
    fields.add("textureCoords", textureCoords);
    fields.add("pixelCorrect", pixelCorrect);
}

// Rebuilds the mesh at once, unlike Size, which only stores.
void Sprite2D::setSize(Vec2 newSize) {
    size = newSize;
    UpdateMesh();
}

// Undoes storeTextureCoords: 0.25 of a texture 256 wide gives 64.
Rect Sprite2D::TextureCoords() const {
    const Vec2 whole = textureSize();
    const auto [x, y, width, height] = textureCoords;
    return {x * whole.x, y * whole.y, width * whole.x, height * whole.y};
}

void Sprite2DFullScreen::onStart() {
    spr2D = object().get<Sprite2D>();
    sprTex = object().get<SpriteTextureMap2D>();
    onFrame();
}

void Sprite2DFullScreen::onFrame() {
    const Vec2 full = screen().size() * TouchObject::getRate();
    if (spr2D && spr2D->size != full) spr2D->setSize(full);
    // Compares size times scale, and calls setSize only on a difference, so an unchanged screen
    // costs no update.
    if (sprTex && sprTex->size * sprTex->scale != full) sprTex->setSize(full);
}
