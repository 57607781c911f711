#pragma once

#include "platform/scene/Object.h"

/// A new entry for the list that holds the hidden `model`: a copy beside it, shown and unscaled.
inline Object& showCopyOf(Object& model) {
    Object& copy = model.clone(model.parent());
    copy.setLocalScale(Vec3(1));
    copy.setActive(true);
    return copy;
}
