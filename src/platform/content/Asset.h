#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

/// Something loaded from the content by name and shared: a picture, a material, a clip. Its class has
///
///     static Asset<T> load(std::string_view name);  // null when there is none; throws ContentError if
///     damaged
///
/// Assets are small descriptions that stay loaded. Whatever is heavy about one (pixels, samples) is kept by
/// whoever uses it, and dropped on `Content::onUnloadUnused`.
template <class T>
using Asset = std::shared_ptr<const T>;

using AssetLoader = std::shared_ptr<const void> (*)(std::string_view name);
std::shared_ptr<const void> findAsset(const std::type_info& type, std::string_view name, AssetLoader load);
void logMissingAsset(const std::type_info& type, std::string_view name);

/// The asset of that name, the same one each time; null when there is none.
template <class T>
Asset<T> findAsset(std::string_view name) {
    const AssetLoader load = [](std::string_view each) -> std::shared_ptr<const void> {
        return T::load(each);
    };
    return std::static_pointer_cast<const T>(findAsset(typeid(T), name, load));
}

/// The same for an asset that should be there: a missing one is an error in the log.
template <class T>
Asset<T> loadAsset(std::string_view name) {
    Asset<T> asset = findAsset<T>(name);
    if (!asset) logMissingAsset(typeid(T), name);
    return asset;
}
