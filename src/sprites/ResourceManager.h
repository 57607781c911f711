#pragma once

#include <string_view>

#include "platform/content/Asset.h"
#include "platform/scene/Object.h"

struct Material;
class SpriteNumber2D;
class TextureMapPlist;

/// Materials and atlases by name, and sprites made by code.
class ResourceManager {
public:
    /// By its name or its path. Null when there is none, which is an error in the log the first time.
    static Asset<Material> getMaterial(std::string_view matName);
    /// Never null: a missing atlas has no frames.
    static Asset<TextureMapPlist> getAtlas(std::string_view atlasName);
    /// Forgets what has been loaded.
    static void Refresh();
    /// Whether nobody has said before that this atlas lacks that picture. Whoever hears yes logs the error.
    static bool isNewlyMissing(std::string_view atlasName, std::string_view picName);

    // What these make stands at the origin, without a parent. A picture's ".png" may be left out.

    static Object& createSprite(Asset<Material> mat, std::string_view picName, std::string_view objName = {});
    static Object& createSprite(std::string_view matName, std::string_view picName,
                                std::string_view objName = {});
    static Object& createButton(std::string_view matName, std::string_view picName,
                                std::string_view onTapMessage);

    /// The highest digit, which holds the next as its child, and so on. Empty for a negative number.
    static Ref<Object> createNumberSprExtra(int n, std::string_view prefix);
    static Ref<Object> createNumberSpr(int n) { return createNumberSprExtra(n, "num-"); }
    static Ref<Object> createNumberSpriteWhite(int n) { return createNumberSprExtra(n, "numWhite-"); }
    static Ref<Object> createNumberSpriteBrown(int n) { return createNumberSprExtra(n, "numBrown-"); }
    static SpriteNumber2D& createSpriteNumber2D(int n, std::string_view skinPrefix);
};
