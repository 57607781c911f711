/*
 * Holds what sprites made of a single textured quad share. Material and alpha are read from the
 * object's MeshRenderer, so they need one to exist. A subclass builds its picture in UpdateMesh by
 * calling showQuad, which uses the stored texture coordinates. Loading and creation both run
 * onCreate, so it has to bear being repeated.
 */
#include "sprites/QuadSprite.h"

#include "platform/render/MeshRenderer.h"

void QuadSprite::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("material", material);
    fields.add("zero", zero);
}

void QuadSprite::onCreate() {
    // A material already on the renderer wins over the described one, which also makes a second
    // run harmless.
    if (material && !getMaterial()) object().getOrAdd<MeshRenderer>().material = material;
    UpdateMesh();
}

Asset<Material> QuadSprite::getMaterial() const {
    const Ref<MeshRenderer> renderer = object().get<MeshRenderer>();
    return renderer ? renderer->material : nullptr;
}

void QuadSprite::setMaterial(Asset<Material> newMaterial) {
    object().getOrAdd<MeshRenderer>().material = material = std::move(newMaterial);
    UpdateMesh();
}

float QuadSprite::getAlpha() const {
    const Ref<MeshRenderer> renderer = object().get<MeshRenderer>();
    return renderer ? renderer->alpha() : 1;
}

void QuadSprite::setAlpha(float a) {
    if (const Ref<MeshRenderer> renderer = object().get<MeshRenderer>()) renderer->setAlpha(a);
}

const Texture* QuadSprite::texture() const {
    const Asset<Material> shown = getMaterial();
    return shown ? shown->texture.get() : nullptr;
}

Vec2 QuadSprite::textureSize() const {
    return texture() ? texture()->size() : Vec2(1);
}

// Divides by the current texture's size, so the material has to be set first: x = 64 in a texture
// 256 wide is stored as 0.25.
void QuadSprite::storeTextureCoords(Rect pixels) {
    const Vec2 whole = textureSize();
    textureCoords = {pixels.x / whole.x, pixels.y / whole.y, pixels.width / whole.x, pixels.height / whole.y};
}

void QuadSprite::setShareOfSize(Vec2& share, Vec2 worldUnits) const {
    if (size.x != 0 && size.y != 0) share = worldUnits / size;
}

void QuadSprite::showQuad(Vec2 drawnSize, Vec2 pivot, bool rotated) {
    const Ref<MeshRenderer> renderer = object().get<MeshRenderer>();
    if (!renderer) return;
    // Puts the pivot at the object's origin: a pivot of 0.5 and a size of 100 by 40 start the quad
    // at -50, -20.
    const Vec2 corner = -pivot * drawnSize;
    renderer->mesh.setQuad(makeQuad({corner.x, corner.y, drawnSize.x, drawnSize.y}, textureCoords, rotated));
}
