#include "platform/ui/EventSystem.h"

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"

namespace {

struct RunningEventSystems {
    int count = 0;
};

int& runningCount() {
    return engine().state<RunningEventSystems>().count;
}

}  // namespace

bool EventSystem::anyRunning() {
    return runningCount() > 0;
}

Ref<Object> EventSystem::receiverAt(Vec2 screenPoint) {
    if (!anyRunning()) return nullptr;
    for (Ref<Object> each = canvases().hit(screenPoint); each; each = each->parent()) {
        bool handles = false;
        each->tell<PointerHandler>(Object::Reach::ThisObject,
                                   [&](const PointerHandler& handler) { handles |= handler.running(); });
        if (handles) return each;
    }
    return nullptr;
}

void EventSystem::onEnable() {
    ++runningCount();
}

void EventSystem::onDisable() {
    --runningCount();
}
