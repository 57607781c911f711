#pragma once

// What the walks over a canvas share. None of them runs game code, so the tree stands still meanwhile.

#include "platform/ui/Canvas.h"

/// Null when the object has no `T`, or it isn't running.
template <class T>
T* runningOn(const Object& object) {
    T* component = object.get<T>().get();
    return component && component->running() ? component : nullptr;
}

/// Visits the active children. A canvas within another stands for itself, and is left out.
template <class Visit>
void forElementsOf(const Object& parent, Visit&& visit) {
    for (Object* each = parent.firstChild(); each; each = each->nextSibling()) {
        if (each->active() && !each->get<Canvas>()) visit(*each);
    }
}
