#pragma once

#include <string_view>

#include "platform/Engine.h"
#include "platform/scene/Scene.h"

/// Among the active objects. A name that was left empty doesn't find a nameless object.
inline Ref<Object> findByName(std::string_view name) {
    return name.empty() ? nullptr : scene().find(name);
}

/// The object's furthest ancestor, or itself when it has no parent.
inline Object& topOf(Object& object) {
    return object.parent() ? topOf(*object.parent()) : object;
}
