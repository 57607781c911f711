#pragma once

#include <span>

#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"

struct ContactPoint {
    Vec3 position;
    Vec3 normal;  ///< away from the other collider
};

/// Two colliders that have begun to touch, as one of them sees it. Good only within the call.
struct Contact {
    Collider& own;
    /// Still readable when the other side, told first, has deleted it.
    Collider& other;
    std::span<const ContactPoint> points;
};

/// For components that want to hear of the contacts of their object's colliders, or of its body's. Two
/// colliders have contacts when at least one belongs to a body, and begin a new one only after they have
/// parted. A listener may change or delete anything.
class ContactListener {
public:
    virtual void onCollisionEnter(const Contact& /*contact*/) {}
    /// Takes its place when either collider is a trigger.
    virtual void onTriggerEnter(const Contact& /*contact*/) {}

protected:
    ~ContactListener() = default;
};
