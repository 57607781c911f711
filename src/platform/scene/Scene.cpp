/*
 * Owns the memory of the objects, searches the active ones and runs the queued component steps.
 * runStartSteps moves components from toStart to started, the list that runFrameSteps goes
 * through. Deleted objects and removed components stay in memory until freeDeleted, which must not
 * run during a pass that still holds plain pointers to them.
 */
#include "platform/scene/Scene.h"

#include "platform/Engine.h"

Scene::Scene() {
    hiddenTop = &makeLoose("");
    hiddenTop->becomeTop({});
}

Object& Scene::makeLoose(std::string&& name) {
    // The size is read before the vector grows, so it is the new object's own index: the third
    // object gets 2.
    return *storage.emplace_back(
        std::make_unique<Object>(Object::Bookkeeping(), std::move(name), ++lastId, storage.size()));
}

Ref<Object> Scene::find(std::string_view name) {
    Ref<Object> found;
    top().forTree([&](Object& each) {
        if (!found && each.active() && &each != hiddenTop && each.name == name) found = each;
    });
    return found;
}

Ref<Object> Scene::findWithTag(std::string_view tag) {
    const std::vector<Ref<Object>> all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<Object>> Scene::findAllWithTag(std::string_view tag) {
    std::vector<Ref<Object>> all;
    top().forTree([&](Object& each) {
        if (each.active() && !tag.empty() && each.tag == tag) all.emplace_back(each);
    });
    return all;
}

void Scene::clear() {
    // Works on a copy of the list, in which an entry turns empty when an earlier destroy step
    // deletes that object too.
    for (const Ref<Object>& each : top().children()) {
        if (each) each->destroy();
    }
}

void Scene::runStartSteps() {
    for (size_t i = 0; i < toStart.size(); ++i) {  // start steps may add to the list
        // A plain pointer, because a start step that adds to toStart may move its entries.
        Component* const component = toStart[i].get();
        if (!component) continue;
        if (!component->running()) {
            component->stage = Component::Stage::Created;  // it is queued again when it is enabled
            continue;
        }
        component->stage = Component::Stage::Started;
        started.emplace_back(component);
        guarded(*component, [&] { component->onStart(); });
    }
    toStart.clear();
}

void Scene::runFrameSteps() {
    for (const Ref<Component>& component : started) {
        if (component && component->running()) guarded(*component, [&] { component->onFrame(); });
    }
}

void Scene::freeDeleted() {
    if (deleted.empty() && withRemovedComponents.empty()) return;
    std::erase(started, nullptr);
    // Has to come before the objects are freed, since an object on this list may also be among the
    // deleted.
    for (Object* const object : withRemovedComponents) object->forgetRemovedComponents({});
    withRemovedComponents.clear();

    // What was made together is mostly deleted together, and then newest first nothing has to be moved.
    for (; !deleted.empty(); deleted.pop_back()) {
        Object* const object = deleted.back();
        const size_t index = object->storageIndex();
        // The last object fills the gap and takes over its index. Freeing index 1 of 5 moves the
        // object from 4 to 1, and the pop then frees the deleted one.
        std::swap(storage[index], storage.back());
        storage[index]->setStorageIndex({}, index);
        storage.pop_back();
    }
}

Scene& scene() {
    return engine().state<Scene>();
}
