#pragma once

#include <string_view>

#include "platform/content/Content.h"

/// A clone of the template as a child of `parent`, at its place and turn. Empty when there is no such
/// template.
inline Ref<Object> placeTemplate(std::string_view name, Object& parent) {
    const Ref<Object> prototype = content().findTemplate(name);
    return prototype ? &prototype->clone(parent.position(), parent.rotation(), parent) : nullptr;
}
