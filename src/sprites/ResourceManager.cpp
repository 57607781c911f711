/*
 * Looks up materials and atlases by name and builds sprites, buttons and numbers from them. What
 * was found, and what was reported missing, is kept in one engine state that Refresh empties as a
 * whole. The sprite makers that take a material name go through getMaterial and then share the
 * overload that takes the material itself.
 */
#include "sprites/ResourceManager.h"

#include <map>
#include <set>

#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "sprites/SpriteNumber2D.h"
#include "sprites/SpriteTextureMap2D.h"
#include "sprites/TouchObject.h"

namespace {

// The transparent std::less<> lets find take a string_view without building a string.
template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;
using Names = std::set<std::string, std::less<>>;

constexpr std::string_view MATERIAL_FOLDER = "materials/";
constexpr int SPRITE_NAME_NUMBERS = 1000;

struct Caches {
    ByName<Asset<Material>> matList;
    ByName<Asset<TextureMapPlist>> atlasList;
    Names missingMaterials;
    ByName<Names> missingPictures;
};

Caches& caches() {
    return engine().state<Caches>();
}

}  // namespace

// A found material is stored under its own name, not the requested one. A missing one is not
// stored, so it is searched for again at the next request.
Asset<Material> ResourceManager::getMaterial(std::string_view matName) {
    auto& matList = caches().matList;
    if (const auto known = matList.find(matName); known != matList.end()) return known->second;
    // Strips the folder, so "materials/wood" is searched for as "wood".
    const size_t nameStart = matName.starts_with(MATERIAL_FOLDER) ? MATERIAL_FOLDER.size() : 0;
    Asset<Material> material = findAsset<Material>(matName.substr(nameStart));
    if (material) {
        matList[material->name] = material;
    } else if (caches().missingMaterials.emplace(matName).second) {
        // Reached only when the name was newly inserted, which keeps repeated requests out of the
        // log.
        logMissingAsset(typeid(Material), matName);
    }
    return material;
}

Asset<TextureMapPlist> ResourceManager::getAtlas(std::string_view atlasName) {
    auto& atlasList = caches().atlasList;
    if (const auto known = atlasList.find(atlasName); known != atlasList.end()) return known->second;
    const auto atlas = std::make_shared<TextureMapPlist>();
    atlas->init(atlasName);
    return atlasList[std::string(atlasName)] = atlas;
}

// Also forgets what was reported missing, so those errors can be logged once more.
void ResourceManager::Refresh() {
    caches() = {};
}

// Asking also records the pair: the same question gets true once and false from then on, until
// Refresh.
bool ResourceManager::isNewlyMissing(std::string_view atlasName, std::string_view picName) {
    auto& missing = caches().missingPictures;
    const auto known = missing.find(atlasName);
    if (known != missing.end() && known->second.contains(picName)) return false;
    missing[std::string(atlasName)].emplace(picName);
    return true;
}

Object& ResourceManager::createSprite(Asset<Material> mat, std::string_view picName,
                                      std::string_view objName) {
    Object& object = Object::create(std::string(objName));
    // The random suffix runs below 1000, so two generated names can be equal and should not serve
    // as unique keys.
    if (objName.empty())
        object.name = fmt::format("SPR-{}-{}", picName, dice().below(0, SPRITE_NAME_NUMBERS));
    auto& sprite = object.add<SpriteTextureMap2D>();
    sprite.setMaterial(std::move(mat));
    // The ending is added only if ".png" occurs nowhere in the name: "coin" becomes "coin.png".
    sprite.setPictureName(contains(picName, ".png") ? std::string(picName) : std::string(picName) + ".png");
    return object;
}

Object& ResourceManager::createSprite(std::string_view matName, std::string_view picName,
                                      std::string_view objName) {
    return createSprite(getMaterial(matName), picName, objName);
}

Object& ResourceManager::createButton(std::string_view matName, std::string_view picName,
                                      std::string_view onTapMessage) {
    Object& button = createSprite(matName, picName);
    button.add<BoxCollider>();
    button.add<TouchObject>().onTapMessage = onTapMessage;
    return button;
}

Ref<Object> ResourceManager::createNumberSprExtra(int n, std::string_view prefix) {
    std::vector<Ref<Object>> digits;
    SpriteNumber2D::showDigits(n, prefix, digits);
    // The digits are listed from the lowest up, so the last one is the root that holds the others.
    return digits.empty() ? nullptr : digits.back();
}

SpriteNumber2D& ResourceManager::createSpriteNumber2D(int n, std::string_view skinPrefix) {
    auto& number = Object::create("SpriteNumber2D").add<SpriteNumber2D>();
    number.setPrefixName(skinPrefix);
    number.setValue(n);
    return number;
}
