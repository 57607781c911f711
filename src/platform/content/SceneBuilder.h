#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/content/XmlFile.h"
#include "platform/scene/Object.h"

/// Turns the XML of a scene or template into objects, in three stages: their shape, their fields, their life.
/// When it is dropped before the last, as after a `ContentError`, what it made is deleted.
class SceneBuilder {
public:
    static std::string templateFile(std::string_view name);

    SceneBuilder();
    ~SceneBuilder();

    /// Makes the objects and their components, outside the scene, and gives the topmost ones.
    std::vector<Ref<Object>> shape(const XmlFile& file);
    void setFields();
    /// Moves the objects into the scene, where their creation steps run.
    void bringToLife(Ref<Object> parent);
    /// Leaves them outside for good.
    void keepDormant();

private:
    class Scope;

    struct Assignment {
        Component* component;
        const XmlFile* file;
        pugi::xml_node element;
    };

    void addObject(const XmlFile& file, pugi::xml_node element, Object& parent);
    void applyTemplate(const XmlFile& file, pugi::xml_node element, Object& object);
    void apply(const XmlFile& file, pugi::xml_node element, Object& object);
    void applyAttribute(std::string_view name, std::string_view text, Object& object);
    /// The element sets the first of the `inherited` components of its type that its siblings have not set,
    /// or else a new one.
    void applyComponent(const XmlFile& file, pugi::xml_node element, Object& object,
                        std::span<const Ref<Component>> inherited, std::vector<Component*>& overridden);
    /// The object itself or its nearest descendant that answers to the name; else the same from each ancestor
    /// in turn.
    Object* findAround(Object& object, std::string_view name) const;
    bool answersTo(const Object& object, std::string_view name) const;

    /// A loose object below which what is built waits, outside the scene, until it is brought to life.
    Object& staging;
    std::vector<Assignment> assignments;
    std::map<std::string, std::unique_ptr<XmlFile>> templates;
    /// The names that templates gave to objects that were then renamed; the template's references still use
    /// them.
    std::multimap<const Object*, std::string> formerNames;
    int templateDepth = 0;
};
