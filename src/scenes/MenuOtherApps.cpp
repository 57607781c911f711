/*
 * Fills two tiles with other apps once their data has loaded. `init` finds the tiles and requests
 * the list; `onLoadComplete` pairs apps, icons and tiles by position, and `setData` writes each
 * tile.
 */
#include "scenes/MenuOtherApps.h"

#include "core/PUBLIC.h"
#include "platform/render/MeshRenderer.h"
#include "sprites/TouchObject.h"

namespace {

constexpr int ABOUT_WIDTH = 25;

/// In a material of its own, since the one that it has is shared with the other tile.
void showTexture(MeshRenderer& renderer, const Asset<Texture>& texture) {
    Material own = renderer.material ? *renderer.material : Material();
    own.texture = texture;
    own.picture = renderer.picture = nullptr;
    renderer.material = std::make_shared<const Material>(std::move(own));
}

}  // namespace

void MenuOtherApps::init() {
    // The tiles are found before the request, because its callback uses them.
    app1 = requireObject("APP-1");
    app2 = requireObject("APP-2");
    OtherApps::GetApps(*this, std::bind_front(&MenuOtherApps::onLoadComplete, this));
}

void MenuOtherApps::onLoadComplete(const RecordApps& loadedApps, const OtherApps::Icons& iconTextures) {
    const Ref<Object> tiles[] = {app1, app2};
    // With one app loaded, the second tile is left unchanged.
    for (size_t i = 0; i < std::size(tiles) && i < loadedApps.apps.size(); ++i) {
        // An app without an icon passes null, and its tile keeps the picture it has.
        setData(tiles[i], loadedApps.apps[i], i < iconTextures.size() ? iconTextures[i] : nullptr);
    }
}

void MenuOtherApps::setData(Ref<Object> obj, const RecordAppsData& appsData, const Asset<Texture>& tex) {
    if (!obj) return;
    SetText(obj, "txt-name", appsData.app_name);
    SetText(obj, "txt-about", PUBLIC::formatString(appsData.about, ABOUT_WIDTH));
    if (tex) {
        for (const auto& icon : componentsNamed<MeshRenderer>(obj, "icon")) showTexture(*icon, tex);
    }
    // A tap sends the app's `googleplay` text as its message.
    obj->getOrAdd<TouchObject>().onTapMessage = appsData.googleplay;
}
