#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/base/Event.h"
#include "platform/content/Asset.h"
#include "platform/content/ContentError.h"
#include "platform/scene/Object.h"

class XmlFile;

/// The component classes that scenes may name.
class ComponentTypes {
public:
    template <class T>
    void add() {
        const ComponentType& type = ComponentType::of<T>();
        byName[type.name] = &type;
    }

    const ComponentType* find(std::string_view name) const;
    const std::map<std::string_view, const ComponentType*>& all() const { return byName; }

private:
    std::map<std::string_view, const ComponentType*> byName;
};

/// A scene that has been asked for. It arrives at the beginning of a later frame.
struct SceneLoad {
    enum class Mode {
        Additive,
        Single,  ///< every object that was there before is deleted first
    };

    std::string name;
    Mode mode = Mode::Additive;
    float progress = 0;  ///< from 0 to 1
    bool done = false;
};

/// All that the game loads by name: files, scenes and templates. For assets see `Asset.h`.
class Content final : public Tracked {
public:
    Content();

    ComponentTypes types;

    // Files, named by their path in the content folder, such as "xml/0-localizations.xml". A path that leads
    // out of the folder names no file.

    bool has(std::string_view file) const;
    std::optional<std::string> read(std::string_view file) const;
    /// For libraries that open a file themselves. Empty when there is no such file.
    std::string locate(std::string_view file) const;
    /// Null when there is no such file; throws `ContentError` when it is not well-formed.
    std::unique_ptr<XmlFile> readXml(std::string_view file) const;
    /// Puts a folder in front of the content, whose files hide those of the same name.
    void overlay(std::string folder);

    // Scenes

    bool hasScene(std::string_view name) const;
    std::shared_ptr<const SceneLoad> loadScene(std::string name,
                                               SceneLoad::Mode mode = SceneLoad::Mode::Additive);
    /// The scene that was loaded last, from its creation steps on.
    const std::string& sceneName() const { return lastScene; }
    bool isLoadingScene() const { return !loads.empty(); }
    /// Builds a `<scene>` or one `<object>` at once, below `parent`, and gives its first object.
    Ref<Object> build(const XmlFile& file, Ref<Object> parent = nullptr);
    /// The engine's frame calls this.
    void finishSceneLoads();

    // Templates

    /// The template as a dormant tree outside the scene, to be cloned; empty when there is none of that name.
    Ref<Object> findTemplate(std::string_view name);
    /// A clone of the template below `parent`. When there is none: empty, and an error in the log.
    Ref<Object> instantiate(std::string_view name, Ref<Object> parent = nullptr);

    /// Lets go of the pixels and samples that nothing has used lately.
    void unloadUnused() { onUnloadUnused.raise(); }
    Event<> onUnloadUnused;

private:
    friend std::shared_ptr<const void> findAsset(const std::type_info&, std::string_view, AssetLoader);

    void finish(SceneLoad& load);

    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    std::vector<std::string> folders;
    std::vector<std::shared_ptr<SceneLoad>> loads;
    std::string lastScene;
    ByName<Ref<Object>> prototypes;
    std::map<std::type_index, ByName<std::shared_ptr<const void>>> assets;
};

Content& content();
