/*
 * Makes menus by cloning templates, either as cached menus placed by a given object or as fresh
 * clones at the root object. Every path ends in `instantiateAt`, which logs a missing template and
 * gives null. The `OpenMenu` overloads all lead to the one that takes a parent, and that one to
 * `GetMenu`, whose cache in the engine's state returns the same menu on later requests. The
 * functions that work at the root object bypass this cache, so each call makes a new clone.
 */
#include <algorithm>

#include "core/ObjBase.h"
#include "core/PUBLIC.h"
#include "core/Roles.h"
#include "platform/content/Content.h"
#include "platform/render/Camera.h"

namespace {

constexpr float RATING_MENU_OFFSET = -5;

struct MenuCache {
    std::vector<Ref<Object>> menuList;  ///< newest first
};

/// A clone of the template, turned like `model` and `dz` behind it.
Ref<Object> instantiateAt(std::string_view name, const Object& model, float dz,
                          Ref<Object> parent = nullptr) {
    const Ref<Object> prototype = content().findTemplate(name);
    if (prototype) return prototype->clone(model.position() + Z_AXIS * dz, model.rotation(), parent);
    Log::error("there is no menu \"{}\"", name);
    return nullptr;
}

// `Root()` is dereferenced, so the root object has to be made first.
Object& root() {
    ObjBase::initROOT();
    return *ObjBase::Root();
}

void createAtRoot(std::string_view name) {
    instantiateAt(name, root(), 0);
}

}  // namespace

Ref<Object> PUBLIC::GetMenu(std::string_view objName, const Object& trans, float dist) {
    std::vector<Ref<Object>>& menuList = engine().state<MenuCache>().menuList;
    // Empty references go first, because the search below reads a name through each entry.
    std::erase(menuList, Ref<Object>());
    if (const auto known = std::ranges::find(menuList, objName, &Object::name); known != menuList.end()) {
        (*known)->setPosition(trans.position() + Z_AXIS * dist);
        (*known)->setRotation(trans.rotation());
        return *known;
    }
    const Ref<Object> menu = instantiateAt(objName, trans, dist);
    if (!menu) return nullptr;
    // The cache is searched by name, so the clone has to carry exactly the requested one.
    menu->name = objName;
    menuList.insert(menuList.begin(), menu);
    return menu;
}

Ref<Object> PUBLIC::OpenMenu(std::string_view objName, Object& trans) {
    const Ref<Object> menu = GetMenu(objName, trans);
    if (!menu) return nullptr;
    menu->setParent(trans);
    if (const Ref<OpenableMenu> component = menu->get<OpenableMenu>()) component->Activate();
    return menu;
}

Ref<Object> PUBLIC::OpenMenu(std::string_view objName) {
    return OpenMenu(objName, Camera::main()->object());
}

Ref<Object> PUBLIC::OpenMenu(std::string_view objName, float dz) {
    const Ref<Object> menu = OpenMenu(objName);
    // With the camera at z = -10 and `dz` = 4 the menu is put at z = -6, whatever distance
    // `GetMenu` gave it; x and y stay.
    if (menu) menu->setPosition({menu->xy(), Camera::main()->object().position().z + dz});
    return menu;
}

// The bool serves to pick this overload, and its value isn't read. The menu is first opened in
// full and then made inactive.
Ref<Object> PUBLIC::OpenMenu(std::string_view objName, bool /*hide*/) {
    const Ref<Object> menu = OpenMenu(objName);
    if (!menu) return nullptr;
    if (const Ref<OpenableMenu> component = menu->get<OpenableMenu>()) component->makeHideble();
    menu->setActive(false);
    return menu;
}

void PUBLIC::StartTour(int tourID) {
    createAtRoot(fmt::format("TOUR-INTRO-{}", tourID));
}

void PUBLIC::StartEndPage() {
    createAtRoot("MENU-END");
}

void PUBLIC::createLevelMenu(int /*setID*/) {
    createAtRoot("MENU-LEVELS");
}

void PUBLIC::createGameIntro() {
    createAtRoot("GAME-INTRO");
}

void PUBLIC::createMainMenu() {
    createAtRoot("MENU-MAIN");
}

void PUBLIC::createFullBannerMenu() {
    createAtRoot("MENU-FULLBANNER");
}

void PUBLIC::createRatingMenu() {
    instantiateAt("MENU-RATING", root(), RATING_MENU_OFFSET, root());
}
