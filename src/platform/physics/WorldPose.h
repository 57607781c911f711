#pragma once

#include "platform/base/Math.h"

class Object;

/// A position and a rotation in the world, without scale: what a physics body has.
struct WorldPose {
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
};

/// Where the object is seen. Unlike `Object::rotation`, this knows that a mirrored parent reverses turns.
WorldPose worldPoseOf(const Object& object);
void setWorldPose(Object& object, const WorldPose& pose);
