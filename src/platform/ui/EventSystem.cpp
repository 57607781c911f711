/*
 * Finds who receives a touch: from the topmost object hit, it climbs through the parents to the
 * first with a running handler.
 */
#include "platform/ui/EventSystem.h"

#include "platform/ui/Canvas.h"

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
