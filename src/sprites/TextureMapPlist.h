#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/content/Asset.h"

struct PropertyList;

/// One picture of an atlas, measured in pixels.
struct TextureMapItem {
    /// With its extension.
    std::string picName;
    Rect spriteColorRect;
    /// From the centre of the untrimmed picture to that of the trimmed one, with y up.
    Vec2 spriteOffset{0};
    /// Trimmed, as it is drawn.
    Vec2 spriteSize{0};
    Vec2 spriteSourceSize{0};
    bool spriteTrimmed = false;
    /// Where it lies in the texture, from the top-left corner.
    Rect textureRect;
    /// It lies there turned a quarter turn clockwise.
    bool textureRotated = false;

    void init(std::string_view name, const PropertyList* hash);
    /// The size of `textureRect`, turned upright.
    Vec2 GetTextureSize() const;
    std::string ToString() const;
};

/// The description of an atlas. Its frames are read once, and live as long as it does.
class TextureMapPlist {
public:
    /// Reads the property list beside the texture of that name. One that is missing or damaged is an error in
    /// the log, and leaves the atlas without frames.
    void init(std::string_view name);

    /// Null when there is no such frame.
    const TextureMapItem* getItem(std::string_view itemName) const;
    /// In the file's order.
    std::span<const TextureMapItem> getItemList() const;

    const Asset<PropertyList>& getHashTable() const { return hashTable; }
    const std::string& getPlistFileName() const { return plistFileName; }

private:
    std::string plistFileName;
    Asset<PropertyList> hashTable;
    std::vector<TextureMapItem> items;
    std::map<std::string, size_t, std::less<>> indexByName;
};
