/*
 * Clones an object tree in two passes. The first builds the objects and components and notes which
 * copy belongs to which original; the second copies the field values, once every twin exists, so
 * that a reference to something in the tree can lead to its copy. Only then does the copy get its
 * parent.
 */
#include <unordered_map>

#include "platform/content/Fields.h"
#include "platform/scene/Object.h"

/// Copies a tree whole, outside the scene, so that no creation step sees it half made.
class Cloner final : public Originals {
public:
    Object& copyTree(Object& original) {
        Object& copy = copyShape(original);
        Fields from, to;
        for (const auto& [source, target] : pairs) {
            from.listFieldsOf(*source);
            to.listFieldsOf(*target);
            // The cloner goes along to answer, through `copyOf`, which copy stands for an
            // original.
            to.copyValues(from, *this);
        }
        return copy;
    }

private:
    Object& copyShape(Object& original) {
        Object& copy = Object::createLoose(original.name);
        copy.tag = original.tag;
        copy.layer = original.layer;
        copy.takePlacementOf(original);
        if (!original.activeSelf()) copy.setActive(false);  // a new object is switched on
        copies[&original] = &copy;
        original.forComponents([&](Component& component) {
            Component& twin = copy.add(component.type());
            twin.setEnabled(component.enabled());
            copies[&component] = &twin;
            pairs.emplace_back(&component, &twin);
        });
        for (Object* child = original.firstChild(); child; child = child->nextSibling()) {
            copyShape(*child).attachBelow(copy);
        }
        return copy;
    }

    // Null means that the original lies outside the copied tree.
    Tracked* copyOf(const Tracked* original) const override {
        const auto found = copies.find(original);
        return found == copies.end() ? nullptr : found->second;
    }

    std::unordered_map<const Tracked*, Tracked*> copies;
    std::vector<std::pair<Component*, Component*>> pairs;
};

Object& Object::clone(Ref<Object> parent) {
    Object& copy = Cloner().copyTree(*this);
    copy.setParentKeepingLocal(parent);
    return copy;
}

Object& Object::clone(Vec3 position, Quat rotation, Ref<Object> parent) {
    Object& copy = Cloner().copyTree(*this);
    // Position and rotation are set before the copy gets its parent, so they are not relative to
    // it.
    copy.setPosition(position);
    copy.setRotation(rotation);
    copy.setParent(parent);
    return copy;
}
