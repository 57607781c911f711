/*
 * Looks up the named frame in the atlas that belongs to the material's texture and draws it as a
 * quad. The setters of name and size lead to `rebuild`, which refreshes atlas, frame, size and
 * pivot together. While no frame is found, `onFrame` tries again, so a texture or name that comes
 * late is still picked up.
 */
#include "sprites/SpriteTextureMap2D.h"

#include "platform/render/MeshRenderer.h"
#include "sprites/ResourceManager.h"

void SpriteTextureMap2D::describe(Fields& fields) {
    QuadSprite::describe(fields);
    fields.add("pictureName", pictureName);
    fields.add("zeroOffset", zeroOffset);
}

void SpriteTextureMap2D::onStart() {
    rebuild();
    if (wantsPicture()) require(object().get<MeshRenderer>(), "material");
}

void SpriteTextureMap2D::onFrame() {
    if (mapItem) return;
    rebuild();
    if (!mapItem && wantsPicture()) reportMissingPicture();
}

void SpriteTextureMap2D::reportMissingPicture() {
    const std::string& atlasName = texMap->getPlistFileName();
    if (texMap->getHashTable() && ResourceManager::isNewlyMissing(atlasName, pictureName)) {
        Log::error("{}: the atlas {} has no picture {}", path(), atlasName, pictureName);
    }
}

void SpriteTextureMap2D::setPictureName(std::string_view str) {
    pictureName = str;
    if (pictureName.empty() || pictureName == lastPictureName) return;
    lastPictureName = pictureName;
    rebuild();
}

void SpriteTextureMap2D::PictureName(std::string_view str) {
    // A name that was written straight into the field may have been drawn since.
    if (!pictureName.empty() && pictureName != lastPictureName) lastPictureName.clear();
    setPictureName(str);
}

void SpriteTextureMap2D::setSize(Vec2 drawnSize) {
    // The scale is a share of `size`, which is 0 until a frame is found. A 50 by 20 picture set to
    // 100 by 20 gets scale (2, 1).
    if (!mapItem) rebuild();
    setShareOfSize(scale, drawnSize);
    rebuild();
}

void SpriteTextureMap2D::rebuild() {
    const std::string_view atlasName = texture() ? texture()->name() : std::string_view();
    if (!texMap || texMap->getPlistFileName() != atlasName) texMap = ResourceManager::getAtlas(atlasName);

    mapItem = atlasName.empty() ? nullptr : texMap->getItem(pictureName);
    size = mapItem ? mapItem->spriteSize : Vec2(0);
    if (mapItem) {
        setTextureCoords(mapItem->textureRect);
        // The pivot is the untrimmed centre: a trimmed size of (40, 20) with offset (5, 0) gives
        // (15, 10).
        Zero(size / 2.0f - mapItem->spriteOffset);
    }
    showQuad(size * scale, zero + zeroOffset, mapItem && mapItem->textureRotated);
}
