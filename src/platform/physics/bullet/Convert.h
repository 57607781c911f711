/*
 * Translates vectors and poses between the engine's types and Bullet's, in both directions,
 * without changing axes or units.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include <glm/ext/quaternion_double.hpp>

#include "platform/physics/WorldPose.h"

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform toBullet(const WorldPose& pose) {
    const Quat& turn = pose.rotation;
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), toBullet(pose.position));
}

inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline WorldPose fromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    /* glm's constructor takes w first, whereas Bullet's takes it last. */
    return {fromBullet(transform.getOrigin()), Quat(glm::dquat(turn.w(), turn.x(), turn.y(), turn.z()))};
}
