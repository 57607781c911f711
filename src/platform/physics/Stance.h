#pragma once

#include "platform/base/Math.h"

class Object;

/// A place and a turn in the world.
struct Stance {
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
};

/// Where the object is seen. Unlike `Object::rotation`, this knows that a mirrored parent reverses turns.
Stance stanceOf(const Object& object);
void setStance(Object& object, const Stance& stance);
