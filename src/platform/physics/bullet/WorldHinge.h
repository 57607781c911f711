#pragma once

#include "platform/physics/HingeJoint.h"
#include "platform/physics/bullet/WorldBody.h"

/// The joint in the physics world that stands for one `HingeJoint`, while the `Simulation` that owns it keeps
/// it. It must go before either of its world bodies does.
class WorldHinge {
public:
    /// Joins the two as they stand.
    WorldHinge(btDiscreteDynamicsWorld& world, const HingeJoint& joint, WorldBody& own, WorldBody& other);
    WorldHinge(const WorldHinge&) = delete;
    WorldHinge& operator=(const WorldHinge&) = delete;
    ~WorldHinge();

    /// Whether the joint, as it is now, is still this one.
    bool matches(const HingeJoint& joint, const WorldBody& otherNow) const;
    /// Whether it joins the two `RigidBody`s with these serials, which therefore don't collide.
    bool joins(uint64_t bodySerial, uint64_t otherBodySerial) const;
    bool attaches(const WorldBody& body) const { return &body == &own || &body == &other; }
    /// Before a step: catches up with what has happened to the two bodies since the last one.
    void update();

    /// As `WorldBody::kept`.
    bool kept = true;

private:
    btDiscreteDynamicsWorld& world;
    WorldBody& own;
    WorldBody& other;
    Vec3 anchor;
    Vec3 axis;
    // The hinge's frame in each body's own space.
    btTransform frameInOwn;
    btTransform frameInOther;
    btHingeConstraint constraint;
};
