#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

/// A component that makes its object's local position count from another point than the parent's origin.
class Anchoring {
public:
    /// That point in the space of `parent`.
    virtual Vec2 anchorIn(const Object& parent) const = 0;

protected:
    ~Anchoring() = default;
};

/// A node of the scene tree: a name, a placement, components and children.
///
/// Deleting is immediate and safe at any moment. A deleted object's memory lives until the frame ends, and
/// changing it until then has no effect on the scene.
class Object final : public Tracked {
public:
    /// A pass that only the `Scene` can make. It owns the objects' memory, and the operations that ask for
    /// this pass keep its books, which no one else may change.
    class Bookkeeping {
        friend class Scene;
        Bookkeeping() = default;
    };

    std::string name;
    std::string tag;
    int layer = 0;

    /// A new active object at the origin of `parent`, or of the world.
    static Object& create(std::string name, Ref<Object> parent = nullptr);
    /// A new object outside the tree, at the origin, for putting a tree together before it comes to life. It
    /// is inactive, so none of its components' steps run until it is moved into the tree; it stays until it
    /// is destroyed.
    static Object& createLoose(std::string name);
    /// A copy of this object and its descendants, with the same name and local placement, below `parent` or
    /// at the top. References within the tree point at the copies; callbacks that code assigned are not
    /// copied.
    Object& clone(Ref<Object> parent = nullptr);
    /// The same, but the copy has this world placement before its creation steps run.
    Object& clone(Vec3 position, Quat rotation, Ref<Object> parent = nullptr);
    /// Deletes the object and its descendants, children first.
    void destroy();
    /// From the start of `destroy`: its destroy steps may still be running, but it is inactive for good.
    bool beingDeleted() const { return dying; }

    /// Above 0, and never used again within a run.
    int id() const { return instanceId; }
    std::string path() const override;

    /// Switched on, and so are all its ancestors.
    bool active() const { return activeInTree; }
    bool activeSelf() const { return switchedOn; }
    void setActive(bool active);

    // The tree

    Ref<Object> parent() const;
    /// Makes this the last child of `parent`, or an object at the top, and keeps its world placement.
    void setParent(Ref<Object> parent);
    /// The same, but keeps its local placement.
    void setParentKeepingLocal(Ref<Object> parent);
    /// For putting a tree together outside the scene: makes this inactive object the last child of an
    /// inactive `parent`, keeping its local placement, and runs no step. Refused with an error when either is
    /// active, or `parent` lies below this.
    void attachBelow(Object& parent);
    /// Moves every child below `parent`, or to the top, keeping their local placements, and only then runs
    /// their steps: none of their creation steps runs before all of them are in their new place.
    void moveChildrenTo(Ref<Object> parent);
    /// Takes the object from its parent and leaves it outside the tree, inactive, with its local placement; a
    /// template's original waits there to be cloned.
    void detach();
    /// Whether this is `ancestor` or lies below it.
    bool isWithin(const Object& ancestor) const;
    int childCount() const { return childTotal; }
    /// Empty for an index out of range.
    Ref<Object> child(int index) const;
    /// The first child of that name, active or not; grandchildren are not searched.
    Ref<Object> child(std::string_view name) const;
    /// The children as they are now, so a loop over them may change the tree.
    std::vector<Ref<Object>> children() const;
    /// The first descendant of that name, active or not, depth first: a child's whole subtree is searched
    /// before the next child.
    Ref<Object> find(std::string_view name) const;
    /// The nearest descendant of that name, active or not, level by level: every child before any grandchild.
    /// The subtree of `skipped` is left out.
    Ref<Object> findNearest(std::string_view name, const Object* skipped = nullptr) const;
    /// For walks that allocate nothing and don't change the tree.
    Object* firstChild() const { return first; }
    Object* nextSibling() const { return next; }

    /// Calls `visit(Object&)` on this object and its descendants, depth first. It must not change the tree.
    template <class Visit>
    void forTree(Visit&& visit) {
        visit(*this);
        for (Object* each = first; each; each = each->next) each->forTree(visit);
    }

    // Components. `T` may be a base class or an interface.

    template <class T>
    T& add() {
        return static_cast<T&>(add(ComponentType::of<T>()));
    }
    Component& add(const ComponentType& type);
    /// Runs the load step of every component on this object and below it, active or not. A loader calls it
    /// once it has set all their fields.
    void runLoadSteps();

    /// Calls `visit(Component&)` on each component that has not been removed, in the order in which they
    /// were added, and allocates nothing. It must not add or remove components of this object.
    template <class Visit>
    void forComponents(Visit&& visit) const {
        for (const auto& each : components) {
            if (each->alive()) visit(*each);
        }
    }

    template <class T>
    Ref<T> get() const {
        for (const auto& each : components) {
            T* const found = cast<T>(*each);
            if (found && each->alive()) return Ref<T>(found, each->lifetime());
        }
        return nullptr;
    }
    template <class T>
    T& getOrAdd() {
        const Ref<T> found = get<T>();
        return found ? *found : add<T>();
    }
    template <class T>
    std::vector<Ref<T>> getAll() const {
        std::vector<Ref<T>> all;
        collect(all);
        return all;
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> getAbove() const {
        const Ref<T> own = get<T>();
        return own || !up ? own : up->getAbove<T>();
    }

    enum class Search { Active, All };

    /// On this object and its descendants, depth first.
    template <class T>
    std::vector<Ref<T>> getAllBelow(Search search = Search::Active) {
        std::vector<Ref<T>> all;
        forTree([&](Object& each) {
            if (each.active() || search == Search::All) each.collect(all);
        });
        return all;
    }
    template <class T>
    Ref<T> getBelow(Search search = Search::Active) {
        const std::vector<Ref<T>> all = getAllBelow<T>(search);
        return all.empty() ? nullptr : all.front();
    }

    enum class Reach { ThisObject, WholeTree };

    /// Calls `receive(T&)` on the created components of the active objects in reach, depth first, as they are
    /// now. A receiver may change anything; an exception from one is logged, and the rest still get theirs.
    template <class T, class Receive>
    void tell(Reach reach, Receive&& receive) {
        const auto filter = [&](Component& each) {
            if (T* receiver = cast<T>(each)) receive(*receiver);
        };
        tellComponents(reach, std::cref(filter));
    }

    // Placement. A value that is no finite number is refused with an error in the log.

    Vec3 localPosition() const { return local.position; }
    Quat localRotation() const { return local.rotation; }
    Vec3 localScale() const { return local.scale; }
    /// Takes the local position, rotation and scale of `other` as they are.
    void takePlacementOf(const Object& other) {
        local = other.local;
        markMoved();
    }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return matrix()[3]; }
    Quat rotation() const;
    /// The product of the local scales up the tree.
    Vec3 scale() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);

    /// These set x and y, and keep the depth.
    void setLocalXY(Vec2 xy) { setLocalPosition({xy, local.position.z}); }
    void setXY(Vec2 xy) { setPosition({xy, position().z}); }
    Vec2 localXY() const { return local.position; }
    Vec2 xy() const { return position(); }
    void moveBy(Vec3 worldOffset) { setPosition(position() + worldOffset); }

    /// The local turn about z, from 0 up to 360. Setting it keeps the turns about x and y.
    float localAngle() const { return toEuler(local.rotation).z; }
    void setLocalAngle(float degrees);
    /// Turns the object about an axis of its own.
    void rotate(Vec3 axis, float degrees) { setLocalRotation(local.rotation * turnAbout(axis, degrees)); }

    /// From this object's space to the world's.
    const Mat4& matrix() const;
    Vec3 toWorld(Vec3 localPoint) const { return matrix() * glm::vec4(localPoint, 1); }
    /// Along an axis whose scale is 0 the answer is 0.
    Vec3 toLocal(Vec3 worldPoint) const { return offsetToLocal(worldPoint - position()); }
    Vec3 offsetToLocal(Vec3 worldOffset) const;
    /// A world point as the local position that would put this object there.
    Vec3 toParentSpace(Vec3 worldPoint) const {
        return (up ? up->toLocal(worldPoint) : worldPoint) - Vec3(anchor, 0);
    }
    /// For an `Anchoring`: moves the point from which the local position counts, and the object with it.
    void setAnchor(Vec2 inParent);

    // The scene's books

    /// A loose object, with an id that is never used again, kept at that place of the scene's storage.
    Object(Bookkeeping, std::string&& name, int id, size_t storageIndex);
    /// Makes this the hidden top of the tree: active, and without a parent.
    void becomeTop(Bookkeeping) { activeInTree = true; }
    size_t storageIndex() const { return storedAt; }
    /// After the scene has moved it to another place of its storage.
    void setStorageIndex(Bookkeeping, size_t index) { storedAt = index; }
    /// Frees the components that were removed from it.
    void forgetRemovedComponents(Bookkeeping);

private:
    struct Placement {
        Vec3 position{0};
        Quat rotation = NO_ROTATION;
        Vec3 scale{1};
    };

    template <class T>
    void collect(std::vector<Ref<T>>& all) const {
        for (const auto& each : components) {
            T* const found = cast<T>(*each);
            if (found && each->alive()) all.emplace_back(found, each->lifetime());
        }
    }

    /// `component` as a `T`, or null. A final class is known by the component's type alone, which costs far
    /// less than a dynamic cast.
    template <class T>
    static T* cast(Component& component) {
        if constexpr (std::is_final_v<T> && std::derived_from<T, Component>) {
            return component.kind == &ComponentType::of<T>() ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    void tellComponents(Reach reach, const std::function<void(Component&)>& receive);
    bool mayMoveTo(const Object& parent) const;
    void link(Object& parent);
    void unlink();
    void refreshActive();
    void changeActive(bool active);
    void spreadActive(bool active, std::vector<Component*>& affected);
    void tearDown();
    bool accepts(Vec3 value) const;
    void markMoved();

    int instanceId = 0;
    size_t storedAt = 0;
    Object* up = nullptr;  ///< the scene's hidden top for an object without parent; null for a prototype
    Object* first = nullptr;
    Object* last = nullptr;
    Object* previous = nullptr;
    Object* next = nullptr;
    int childTotal = 0;
    std::vector<std::unique_ptr<Component>> components;  ///< removed ones stay until the frame ends

    Placement local;
    Vec2 anchor{0};
    mutable Mat4 world{1};
    mutable bool worldStale = true;
    bool switchedOn = true;
    bool activeInTree = false;
    bool dying = false;
};
