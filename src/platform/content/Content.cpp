/*
 * Looks up files in an ordered list of folders and makes scenes, templates and assets from
 * content. `loadScene` only queues a request, and `finishSceneLoads` later builds what is queued.
 * Templates are kept as dormant prototypes that `instantiate` clones, and assets are cached by
 * type and name. File lookups go through `locate`, so an overlay affects scenes and templates too.
 */
#include "platform/content/Content.h"

#include <algorithm>
#include <filesystem>

#include "platform/Engine.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/content/PlatformTypes.h"
#include "platform/content/SceneBuilder.h"
#include "platform/scene/Scene.h"

namespace {

std::string sceneFile(std::string_view name) {
    return fmt::format("scenes/{}.xml", name);
}

}  // namespace

const ComponentType* ComponentTypes::find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

Content::Content() : folders{engine().setup.contentFolder} {
    addPlatformTypes(types);
}

bool Content::has(std::string_view file) const {
    return !locate(file).empty();
}

std::string Content::locate(std::string_view file) const {
    const std::filesystem::path relative = std::filesystem::path(file).lexically_normal();
    // Normalising moves any leftover ".." to the front, so testing the first part is enough:
    // "xml/../../a" becomes "../a" and is refused.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return {};
    for (const std::string& folder : folders) {
        std::error_code ignored;
        if (is_regular_file(folder / relative, ignored)) return folder / relative;
    }
    return {};
}

std::optional<std::string> Content::read(std::string_view file) const {
    return readFile(locate(file));
}

std::unique_ptr<XmlFile> Content::readXml(std::string_view file) const {
    std::optional<std::string> text = read(file);
    return text ? std::make_unique<XmlFile>(std::string(file), std::move(*text)) : nullptr;
}

void Content::overlay(std::string folder) {
    // `locate` stops at the first folder that has the file, so the latest overlay wins.
    folders.insert(folders.begin(), std::move(folder));
}

bool Content::hasScene(std::string_view name) const {
    return has(sceneFile(name));
}

std::shared_ptr<const SceneLoad> Content::loadScene(std::string name, SceneLoad::Mode mode) {
    // The caller shares this object with the queue and can watch `progress` and `done` on it.
    return loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(name), mode}));
}

void Content::finishSceneLoads() {
    // The queue is emptied before the first build, so a scene requested while these are built
    // waits for the next call instead of changing the list being walked. Each load has its own
    // guard.
    for (const auto& load : std::exchange(loads, {})) guarded(*this, [&] { finish(*load); });
}

void Content::finish(SceneLoad& load) {
    const std::unique_ptr<XmlFile> file = readXml(sceneFile(load.name));
    if (!file) throw ContentError(sceneFile(load.name) + ": there is no such scene");
    if (load.mode == SceneLoad::Mode::Single) scene().clear();
    Log::debug("opening scene {}", load.name);
    // Set before `build`, so that code which runs during the build already sees the new name.
    lastScene = load.name;
    build(*file);
    load.progress = 1;
    load.done = true;
}

Ref<Object> Content::build(const XmlFile& file, Ref<Object> parent) {
    SceneBuilder builder;
    const std::vector<Ref<Object>> objects = builder.shape(file);
    // Fields are set only once all objects of the file have their shape, and the objects come to
    // life after that.
    builder.setFields();
    builder.bringToLife(parent);
    return objects.empty() ? nullptr : objects.front();
}

Ref<Object> Content::findTemplate(std::string_view name) {
    // A prototype that has been deleted tests false here and is built anew under the same name.
    if (const auto known = prototypes.find(name); known != prototypes.end() && known->second)
        return known->second;
    const std::unique_ptr<XmlFile> file = readXml(SceneBuilder::templateFile(name));
    if (!file) return nullptr;
    file->root("object");
    SceneBuilder builder;
    // Known before its fields are set, since they may refer to this very template.
    const Ref<Object> prototype = prototypes[std::string(name)] = builder.shape(*file).front();
    builder.setFields();
    builder.keepDormant();
    return prototype;
}

Ref<Object> Content::instantiate(std::string_view name, Ref<Object> parent) {
    if (const Ref<Object> prototype = findTemplate(name)) return prototype->clone(parent);
    Log::error("there is no template \"{}\"", name);
    return nullptr;
}

std::shared_ptr<const void> findAsset(const std::type_info& type, std::string_view name, AssetLoader load) {
    // This reference stays valid even if `load` looks up further assets, because a map's entries
    // don't move on insertion.
    auto& known = content().assets[type];
    if (const auto found = known.find(name); found != known.end()) return found->second;
    std::shared_ptr<const void> asset = load(name);
    // A miss is not remembered, so the next lookup of that name calls `load` again.
    if (asset) known.emplace(name, asset);
    return asset;
}

void logMissingAsset(const std::type_info& type, std::string_view name) {
    Log::error("there is no {} \"{}\"", nameOfType(type), name);
}

Content& content() {
    return engine().state<Content>();
}
