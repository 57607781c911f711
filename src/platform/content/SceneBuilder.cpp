/*
 * Builds objects from XML below a loose staging object. `shape` makes objects and components and
 * notes which element sets which component; `setFields` reads those elements only afterwards, so a
 * reference may name an object that comes later in the file. `bringToLife` or `keepDormant` then
 * empties the staging object. The notes point into the caller's file and into the templates held
 * by the builder, so the caller's file must outlive `setFields`.
 */
#include "platform/content/SceneBuilder.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/content/Content.h"
#include "platform/content/Fields.h"

namespace {

// A template that reaches itself, through its own `template` attribute or an object inside it,
// would recurse without end. Sixteen levels are allowed, and the seventeenth fails.
constexpr int DEEPEST_TEMPLATE = 16;

/// Sets a field of the object's `SpriteRenderer`, which is added when it has none.
void setSpriteField(Object& object, std::string_view name, std::string_view text) {
    const ComponentType* type = content().types.find("SpriteRenderer");
    const std::vector<Ref<Component>> all = object.getAll<Component>();
    const auto found =
        std::ranges::find_if(all, [&](const Ref<Component>& each) { return &each->type() == type; });
    Fields fields;
    fields.listFieldsOf(found == all.end() ? object.add(*type) : **found);
    const Fields::Field& field = *fields.findField(name);
    // This runs during `shape`, before all objects exist, so a text that needs a reference is
    // refused. An element for the same component is read later, in `setFields`, and overrides what
    // is set here.
    field.type->parse(field.value, text, noReferences());
}

}  // namespace

/// Resolves references as seen from one object.
class SceneBuilder::Scope final : public References {
public:
    Scope(const SceneBuilder& builder, Object& from) : builder(builder), from(from) {}

    // `#` alone is the object itself. For `#door/handle`, `door` is looked for around the object
    // and `handle` then below that door; the first name not found ends the search.
    Object& resolve(std::string_view reference) const override {
        if (reference.starts_with('@')) {
            if (const Ref<Object> prototype = content().findTemplate(reference.substr(1))) return *prototype;
            throw BadValue("the name of a template", reference);
        }
        if (!reference.starts_with('#')) throw BadValue("#OBJECT or @TEMPLATE", reference);
        if (reference == "#") return from;
        const std::vector<std::string_view> names = split(reference.substr(1), '/');
        Object* found = builder.findAround(from, names.front());
        for (size_t i = 1; found && i < names.size(); ++i) found = found->findNearest(names[i]).get();
        if (!found) throw BadValue("the name of an object", reference);
        return *found;
    }

private:
    const SceneBuilder& builder;
    Object& from;
};

std::string SceneBuilder::templateFile(std::string_view name) {
    return fmt::format("templates/{}.xml", name);
}

SceneBuilder::SceneBuilder() : staging(Object::createLoose("")) {}

SceneBuilder::~SceneBuilder() {
    staging.destroy();
}

std::vector<Ref<Object>> SceneBuilder::shape(const XmlFile& file) {
    if (std::string_view(file.root().name()) == "object") {
        // A template's file has a single object as its root, while a scene's root holds any number
        // of them.
        addObject(file, file.root(), staging);
    } else {
        for (const pugi::xml_node element : file.root("scene").children()) {
            if (std::string_view(element.name()) != "object") file.fail(element, "expected <object>");
            addObject(file, element, staging);
        }
    }
    return staging.children();
}

void SceneBuilder::setFields() {
    Fields fields;
    // The order matters: a template's elements were noted before those of the object that uses it,
    // so the object's own values are written last and win.
    for (const auto& [component, file, element] : assignments) {
        // Read into a local that starts with the present state, so a missing `enabled` changes
        // nothing and a given one goes through `setEnabled`.
        bool enabled = component->enabled();
        fields.listFieldsOf(*component);
        fields.add("enabled", enabled);
        file->readFields(element, fields, Scope(*this, component->object()));
        component->setEnabled(enabled);
    }
    // Only after the last assignment, so that load steps find the fields of all objects set.
    staging.runLoadSteps();
}

void SceneBuilder::bringToLife(Ref<Object> parent) {
    staging.moveChildrenTo(parent);
}

// Detaching takes the first child away, so the next one becomes first until none is left for the
// destructor to reach.
void SceneBuilder::keepDormant() {
    while (Object* const each = staging.firstChild()) each->detach();
}

void SceneBuilder::addObject(const XmlFile& file, pugi::xml_node element, Object& parent) {
    Object& object = Object::createLoose("");
    // Attached before anything can fail, so that an object left half made by an exception is
    // deleted together with `staging`.
    object.attachBelow(parent);
    applyTemplate(file, element, object);
    apply(file, element, object);
}

void SceneBuilder::applyTemplate(const XmlFile& file, pugi::xml_node element, Object& object) {
    const std::string name = element.attribute("template").value();
    if (name.empty()) return;
    // A map's entries stay where they are as it grows, so `source` and the file pointers in
    // `assignments` survive the nested calls that add more templates.
    std::unique_ptr<XmlFile>& source = templates[name];
    if (!source) source = content().readXml(templateFile(name));
    if (!source) file.fail(element, BadValue("the name of a template", name).what());
    if (++templateDepth > DEEPEST_TEMPLATE)
        file.fail(element, fmt::format("the template {} holds itself", name));
    // The base comes first: if `gate` is built on `door`, `door` is applied, then `gate`, then the
    // element that asked for `gate`.
    applyTemplate(*source, source->root("object"), object);
    apply(*source, source->root(), object);
    --templateDepth;
    // Noted before the caller applies its own attributes, which may rename the object. Each level
    // of templates adds a name, hence the multimap.
    formerNames.emplace(&object, object.name);
}

void SceneBuilder::apply(const XmlFile& file, pugi::xml_node element, Object& object) {
    // The attribute that chose the object is skipped: `object` on a `<change>`, and `template`
    // elsewhere, which `applyTemplate` has already handled.
    const std::string_view selector = std::string_view(element.name()) == "change" ? "object" : "template";
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (attribute.name() == selector) continue;
        file.reading(element, attribute.name(),
                     [&] { applyAttribute(attribute.name(), attribute.value(), object); });
    }

    // Taken after the attributes and before the children. A `SpriteRenderer` that `picture` just
    // added thus counts as inherited, and a `<SpriteRenderer>` child sets it instead of adding a
    // second.
    const std::vector<Ref<Component>> inherited = object.getAll<Component>();
    std::vector<Component*> overridden;
    for (const pugi::xml_node child : element.children()) {
        const std::string_view kind = child.name();
        if (kind == "object") {
            addObject(file, child, object);
        } else if (kind == "change") {
            const std::string_view path = child.attribute("object").value();
            Object* changed = &object;
            // Each name is looked for below the object that the previous one gave.
            for (const std::string_view name : split(path, '/')) {
                changed = changed->findNearest(name).get();
                if (!changed) file.fail(child, BadValue("the name of a descendant", path).what());
            }
            apply(file, child, *changed);
        } else {
            applyComponent(file, child, object, inherited, overridden);
        }
    }
}

void SceneBuilder::applyAttribute(std::string_view name, std::string_view text, Object& object) {
    if (name == "name") {
        object.name = text;
    } else if (name == "tag") {
        object.tag = text;
    } else if (name == "layer") {
        parseText(text, object.layer);
    } else if (name == "active") {
        bool active = object.activeSelf();
        parseText(text, active);
        object.setActive(active);
    } else if (name == "position") {
        const std::vector<float> at = parseNumbers(text, 2, 3);
        // With two numbers the object keeps its z, such as one from its template.
        object.setLocalPosition({at[0], at[1], at.size() == 3 ? at[2] : object.localPosition().z});
    } else if (name == "rotation") {
        object.setLocalRotation(fromEuler(parseAngles(text)));
    } else if (name == "scale") {
        object.setLocalScale(parseScale(text));
    } else if (name == "picture" || name == "color" || name == "alpha") {
        setSpriteField(object, name, text);
    } else {
        throw BadValue(
            "name, tag, layer, active, position, rotation, scale, picture, color, alpha or template", name);
    }
}

// Picks the component but leaves its fields to `setFields`. With one inherited component and two
// elements of its type, the first element sets the inherited one and the second adds another.
void SceneBuilder::applyComponent(const XmlFile& file, pugi::xml_node element, Object& object,
                                  std::span<const Ref<Component>> inherited,
                                  std::vector<Component*>& overridden) {
    const ComponentType* type = content().types.find(element.name());
    if (!type)
        file.fail(element, BadValue("<object>, <change> or a type of component", element.name()).what());
    Component* component = nullptr;
    for (const Ref<Component>& each : inherited) {
        if (&each->type() == type && std::ranges::count(overridden, each.get()) == 0) {
            component = each.get();
            break;
        }
    }
    if (!component) component = &object.add(*type);
    overridden.push_back(component);
    assignments.push_back({component, &file, element});
}

Object* SceneBuilder::findAround(Object& object, std::string_view name) const {
    const Object* searched = nullptr;
    // `searched` is the child just climbed from, whose branch has been looked through already; it
    // is null in the first round.
    for (Object* each = &object; each; searched = each, each = each->parent().get()) {
        if (answersTo(*each, name)) return each;
        if (const Ref<Object> found = each->findNearest(name, searched)) return found.get();
    }
    return nullptr;
}

// An empty name matches nothing. Former names let a template's `#door` still find its object after
// a scene has renamed it.
bool SceneBuilder::answersTo(const Object& object, std::string_view name) const {
    const auto [first, last] = formerNames.equal_range(&object);
    return !name.empty() && (object.name == name ||
                             std::any_of(first, last, [&](const auto& each) { return each.second == name; }));
}
