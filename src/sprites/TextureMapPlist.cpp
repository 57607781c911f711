/*
 * Reads the frames of an atlas out of a property list and finds them by name. `init` fills `items`
 * in one go, and `indexByName` maps each picture's name to its place there. Both stay empty when
 * the list can't be loaded or has no frames, so lookups then give null. Pointers from `getItem`
 * lead into `items`, which must not grow once they are handed out.
 */
#include "sprites/TextureMapPlist.h"

#include "platform/base/Log.h"
#include "platform/content/PropertyList.h"

namespace {

std::string textOf(Vec2 v) {
    return fmt::format("({}, {})", v.x, v.y);
}

std::string textOf(Rect r) {
    return fmt::format("(x:{}, y:{}, width:{}, height:{})", r.x, r.y, r.width, r.height);
}

// Null both when the entry is absent and when it is something other than a dictionary.
const PropertyList::Dictionary* framesOf(const PropertyList& list) {
    const PropertyList* frames = list.find("frames");
    return frames ? frames->as<PropertyList::Dictionary>() : nullptr;
}

}  // namespace

void TextureMapItem::init(std::string_view name, const PropertyList* hash) {
    picName = name;
    if (!hash) return;
    spriteColorRect = hash->rectAt("spriteColorRect");
    spriteOffset = hash->vectorAt("spriteOffset");
    spriteSize = hash->vectorAt("spriteSize");
    spriteSourceSize = hash->vectorAt("spriteSourceSize");
    spriteTrimmed = hash->flagAt("spriteTrimmed");
    textureRect = hash->rectAt("textureRect");
    textureRotated = hash->flagAt("textureRotated");
}

Vec2 TextureMapItem::GetTextureSize() const {
    // A turned frame that covers 30 by 50 in the texture is 50 by 30 upright.
    return textureRotated ? Vec2(textureRect.height, textureRect.width) : textureRect.size();
}

std::string TextureMapItem::ToString() const {
    return fmt::format(
        "TextureMapItem[ picture={}, spriteColorRect={}, spriteOffset={}, spriteSize={}, "
        "spriteSourceSize={}, "
        "spriteTrimmed={}, textureRect={}, textureRotated={}]",
        picName, textOf(spriteColorRect), textOf(spriteOffset), textOf(spriteSize), textOf(spriteSourceSize),
        spriteTrimmed, textOf(textureRect), textureRotated);
}

void TextureMapPlist::init(std::string_view name) {
    if (name.empty()) {
        Log::debug("------ TextureMapPlist: flistFileName == NULL");
        return;
    }
    plistFileName = name;
    // Reading a loaded list again would append its frames a second time and could move those
    // already pointed to.
    if (hashTable) return;

    hashTable = loadAsset<PropertyList>("textures/" + plistFileName);
    const PropertyList::Dictionary* frames = hashTable ? framesOf(*hashTable) : nullptr;
    if (!frames) return;
    for (const auto& [key, frame] : *frames) {
        if (!frame.as<PropertyList::Dictionary>()) continue;
        // The size before the append is the index of the new item. An index stays right when the
        // vector moves its items, where a pointer would not.
        indexByName[key] = items.size();
        items.emplace_back().init(key, &frame);
    }
}

const TextureMapItem* TextureMapPlist::getItem(std::string_view itemName) const {
    if (!hashTable) {
        Log::debug("--------- TextureMapPlist: getItem: hashTable == null, itemName={} in plistFileName={}",
                   itemName, plistFileName);
    }
    const auto found = indexByName.find(itemName);
    return found == indexByName.end() ? nullptr : &items[found->second];
}

std::span<const TextureMapItem> TextureMapPlist::getItemList() const {
    if (!hashTable) {
        Log::debug("--------- TextureMapPlist: getItemList: hashTable == null");
    } else if (!framesOf(*hashTable)) {
        Log::debug("--------- TextureMapPlist: getItemList: hash == null");
    }
    return items;
}
