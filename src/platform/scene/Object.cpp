/*
 * Builds and changes the scene tree. Siblings form a doubly linked list between their parent's
 * first and last, which link and unlink rewire. activeInTree is set through a whole subtree before
 * its components get syncLifecycle, so their steps meet a finished tree. Passes over components
 * share the stack scene().walks: each notes the size, appends its own entries, goes by index up to
 * a fixed end and cuts the stack back, so passes can nest. Torn down objects go to
 * scene().deleted, which Scene::freeDeleted empties.
 */
#include "platform/scene/Object.h"

#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

Object::Object(Bookkeeping, std::string&& name, int id, size_t storageIndex)
    : name(std::move(name)), instanceId(id), storedAt(storageIndex) {}

Object& Object::create(std::string name, Ref<Object> parent) {
    Object& object = createLoose(std::move(name));
    object.setParentKeepingLocal(parent);
    return object;
}

Object& Object::createLoose(std::string name) {
    return scene().makeLoose(std::move(name));
}

void Object::destroy() {
    if (dying || this == &scene().top()) return;
    // No step may find or revive any of the tree while the rest of it is still being deleted.
    forTree([](Object& each) {
        each.dying = true;
        each.activeInTree = false;
    });
    // Must run while the ancestors are still linked. unlink doesn't mark the cached matrix stale,
    // so it keeps their share.
    matrix();  // its world placement stays readable
    unlink();
    tearDown();
}

void Object::tearDown() {
    const auto tearDownChildren = [this] {
        // Reads first anew each time, because destroy steps may add or take away children.
        while (Object* const child = first) {
            child->tearDown();
            child->unlink();
        }
    };
    tearDownChildren();
    // By index, since a destroy step may add a component and so reallocate the vector.
    for (size_t i = 0; i < components.size(); ++i) components[i]->remove();
    tearDownChildren();  // those that the destroy steps have just made
    expire();
    scene().deleted.push_back(this);
}

std::string Object::path() const {
    // parent() is null below the hidden top, which therefore adds no part: c below b below a gives
    // "a/b/c".
    return parent() ? up->path() + "/" + name : name;
}

void Object::setActive(bool active) {
    switchedOn = active;
    refreshActive();
}

void Object::refreshActive() {
    // An object without a parent comes out inactive, whatever its own switch says. The switch is
    // kept, so the object comes back when its ancestors do.
    const bool active = switchedOn && !dying && up && up->activeInTree;
    if (active != activeInTree) changeActive(active);
}

// Apart from `refreshActive`, so that objects that stay as they are, as loose ones do, cost little.
void Object::changeActive(bool active) {
    std::vector<Component*>& walk = scene().walks;
    const size_t begin = walk.size();
    spreadActive(active, walk);
    // Lifecycle steps may start passes of their own, which can reallocate the stack but cut it
    // back to where they began. Hence the index and the end fixed beforehand.
    for (size_t i = begin, end = walk.size(); i < end; ++i) walk[i]->syncLifecycle();
    walk.resize(begin);
}

void Object::spreadActive(bool active, std::vector<Component*>& affected) {
    activeInTree = active;
    for (Object* each = first; each; each = each->next) {
        // A child that is switched off keeps its whole subtree out. Children go before this
        // object's own components, so the deepest are synced first.
        if (each->switchedOn) each->spreadActive(active, affected);
    }
    for (const auto& component : components) {
        if (!active) component->cancelWaits();
        affected.push_back(component.get());
    }
}

Ref<Object> Object::parent() const {
    return up == &scene().top() ? nullptr : up;
}

void Object::setParentKeepingLocal(Ref<Object> parent) {
    Object& target = parent ? *parent : scene().top();
    if (!mayMoveTo(target)) return;
    link(target);
    refreshActive();
}

void Object::attachBelow(Object& parent) {
    if (dying) return;
    // With both sides inactive nothing changes its active state, so link alone is enough here.
    if (activeInTree || parent.activeInTree || parent.isWithin(*this)) {
        Log::error("{}: can be attached only below an inactive object outside itself", path());
        return;
    }
    link(parent);
}

void Object::moveChildrenTo(Ref<Object> parent) {
    Object& target = parent ? *parent : scene().top();
    // isWithin also holds for the object itself. Without this check the loop below would append
    // each child to the list it takes from and never end.
    if (target.isWithin(*this)) {
        Log::error("{}: can't take its own children below itself", path());
        return;
    }
    // All are in their place, and active, before the first creation step runs.
    std::vector<Component*>& walk = scene().walks;
    const size_t begin = walk.size();
    while (Object* const child = first) {
        child->link(target);
        if (target.activeInTree && child->switchedOn) child->spreadActive(true, walk);
    }
    for (size_t i = begin, end = walk.size(); i < end; ++i) walk[i]->syncLifecycle();
    walk.resize(begin);
}

void Object::detach() {
    if (!up || this == &scene().top()) return;
    unlink();
    // unlink leaves the cached world matrices alone, and these still contain the former parent.
    markMoved();
    refreshActive();
}

bool Object::mayMoveTo(const Object& parent) const {
    // Asking for the present parent changes nothing, so it doesn't make the object the last child
    // either.
    if (dying || &parent == up) return false;
    if (!parent.isWithin(*this)) return true;
    Log::error("{}: can't be moved below itself", path());
    return false;
}

void Object::link(Object& parent) {
    // A destroy step may still hand a child to an object that is being deleted; the child goes with it.
    if (parent.dying) forTree([](Object& each) { each.dying = true; });
    // Has to come before parent.last is read. If this were already the last child there, previous
    // would end up pointing at the object itself.
    unlink();
    up = &parent;
    previous = parent.last;
    (previous ? previous->next : parent.first) = this;
    parent.last = this;
    ++parent.childTotal;
    markMoved();
}

void Object::unlink() {
    if (!up) return;
    (previous ? previous->next : up->first) = next;
    (next ? next->previous : up->last) = previous;
    --up->childTotal;
    up = previous = next = nullptr;
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (up && up->isWithin(ancestor));
}

Ref<Object> Object::child(int index) const {
    Object* each = index >= 0 ? first : nullptr;
    // Running off the end leaves null: with two children, index 2 steps from the first to the
    // second to null.
    for (; each && index > 0; --index) each = each->next;
    return each;
}

Ref<Object> Object::child(std::string_view name) const {
    Object* each = first;
    while (each && each->name != name) each = each->next;
    return each;
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> all;
    all.reserve(childTotal);
    for (Object* each = first; each; each = each->next) all.emplace_back(each);
    return all;
}

Ref<Object> Object::find(std::string_view name) const {
    for (Object* each = first; each; each = each->next) {
        if (each->name == name) return each;
        if (const Ref<Object> found = each->find(name)) return found;
    }
    return nullptr;
}

Ref<Object> Object::findNearest(std::string_view name, const Object* skipped) const {
    // The list doubles as the queue of a breadth-first search. With children A and X, and another
    // X below A, this returns the child X, where find returns the one below A.
    std::vector<const Object*> level{this};
    for (size_t i = 0; i < level.size(); ++i) {
        for (Object* each = level[i]->first; each; each = each->next) {
            if (each == skipped) continue;
            if (each->name == name) return each;
            level.push_back(each);
        }
    }
    return nullptr;
}

Component& Object::add(const ComponentType& type) {
    Component& component = *components.emplace_back(type.make());
    component.owner = this;
    component.kind = &type;
    if (dying) {
        // The caller still gets a valid reference, because a removed component stays in the vector
        // until forgetRemovedComponents.
        component.remove();
    } else {
        component.syncLifecycle();
    }
    return component;
}

void Object::runLoadSteps() {
    // The list is complete before the first load step runs. A reference in it turns empty if an
    // earlier step removes that component.
    for (const Ref<Component>& each : getAllBelow<Component>(Search::All)) {
        if (each) guarded(*each, [&] { each->onLoad(); });
    }
}

void Object::forgetRemovedComponents(Bookkeeping) {
    std::erase_if(components, [](const auto& component) { return !component->alive(); });
}

void Object::tellComponents(Reach reach, const std::function<void(Component&)>& receive) {
    std::vector<Component*>& walk = scene().walks;
    const size_t begin = walk.size();
    const auto enlist = [&](Object& object) {
        // Inactive objects are passed over one by one, while forTree still goes on to their
        // children.
        if (!object.active()) return;
        for (const auto& component : object.components) walk.push_back(component.get());
    };
    reach == Reach::WholeTree ? forTree(enlist) : enlist(*this);

    for (size_t i = begin, end = walk.size(); i < end; ++i) {
        Component& each = *walk[i];
        // Checked again at its turn, because an earlier receiver may have removed the component or
        // switched its object off. Components added meanwhile are not on this list.
        if (each.removing || !each.object().active() || each.stage == Component::Stage::New) continue;
        guarded(each, [&] { receive(each); });
    }
    walk.resize(begin);
}
