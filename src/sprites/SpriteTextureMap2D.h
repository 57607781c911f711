#pragma once

#include <string>
#include <string_view>

#include "core/Roles.h"
#include "sprites/QuadSprite.h"
#include "sprites/TextureMapPlist.h"

/// Shows a frame of its material's atlas, a pixel to the unit, with the centre of the untrimmed picture on
/// its object. `size`, `zero` and `textureCoords` follow the frame.
///
/// A picture that the atlas lacks is an error in the log, once. The sprite then has size 0, and looks again
/// in every frame.
class SpriteTextureMap2D final : public QuadSprite, public AtlasSprite {
public:
    static constexpr std::string_view NO_PICTURE = "none";

    /// With its extension.
    std::string pictureName{NO_PICTURE};
    /// Shifts the pivot, in shares of the size.
    Vec2 zeroOffset{0};
    /// The picture is drawn `size` times this large.
    Vec2 scale{1};

    void describe(Fields& fields) override;

    const std::string& getPictureName() const { return pictureName; }
    /// An empty name keeps the picture that is shown.
    void setPictureName(std::string_view str);
    const std::string& PictureName() const { return pictureName; }
    void PictureName(std::string_view str);

    void Redraw() override { rebuild(); }
    void UpdateMesh() override { rebuild(); }

    Vec2 getSize() const override { return size; }
    /// Sets `scale` so that the picture is drawn this large. Does nothing while there is no picture.
    void setSize(Vec2 drawnSize);
    Vec2 getSourceSize() const { return mapItem ? mapItem->spriteSourceSize : Vec2(0); }
    Vec2 getOffset() const { return mapItem ? mapItem->spriteOffset : Vec2(0); }

    /// Never null once the sprite has been built.
    const Asset<TextureMapPlist>& getTexMap() const { return texMap; }
    /// Null while no frame is shown.
    const TextureMapItem* getMapItem() const { return mapItem; }

    // These only store.
    void setTextureCoords(Rect pixels) { storeTextureCoords(pixels); }
    Vec2 getZeroOffset() const { return zeroOffset; }
    void setZeroOffset(Vec2 share) { zeroOffset = share; }
    /// In world units.
    Vec2 ZeroOffset() const { return zeroOffset * size; }
    void ZeroOffset(Vec2 value) { setShareOfSize(zeroOffset, value); }

private:
    void onStart() override;
    void onFrame() override;

    void rebuild();
    bool wantsPicture() const { return !pictureName.empty() && pictureName != NO_PICTURE; }
    void reportMissingPicture();

    Asset<TextureMapPlist> texMap;
    const TextureMapItem* mapItem = nullptr;  ///< within `texMap`
    std::string lastPictureName;
};
