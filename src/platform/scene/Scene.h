#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/Object.h"

/// The tree of all objects, and the walks that the frame makes over their components.
class Scene {
public:
    Scene();

    /// The hidden object whose children are the objects without a parent. For walks only.
    Object& top() { return *hiddenTop; }

    // These see only active objects, and search the whole tree depth first (see `Object::find`).
    Ref<Object> find(std::string_view name);
    Ref<Object> findWithTag(std::string_view tag);
    std::vector<Ref<Object>> findAllWithTag(std::string_view tag);
    template <class T>
    std::vector<Ref<T>> findAll() {
        return top().getAllBelow<T>();
    }

    /// Deletes every object in the tree.
    void clear();

    // The engine's frame calls these.
    void runStartSteps();
    void runFrameSteps();
    void freeDeleted();

private:
    friend class Component;
    friend class Object;

    /// See `Object::createLoose`.
    Object& makeLoose(std::string&& name);

    std::vector<std::unique_ptr<Object>> storage;
    Object* hiddenTop = nullptr;
    int lastId = 0;

    std::vector<Ref<Component>> toStart;
    std::vector<Ref<Component>> started;
    /// The walks in progress, innermost last: each has the components that it will visit at the end of this.
    std::vector<Component*> walks;

    std::vector<Object*> deleted;
    std::vector<Object*> withRemovedComponents;
};

Scene& scene();
