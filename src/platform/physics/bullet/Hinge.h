#pragma once

#include "platform/physics/HingeJoint.h"
#include "platform/physics/bullet/Actor.h"

/// A joint in Bullet's world, for as long as this lives. It must go before its actors do.
class Hinge {
public:
    /// Joins the two as they stand.
    Hinge(btDiscreteDynamicsWorld& world, const HingeJoint& joint, Actor& own, Actor& other);
    Hinge(const Hinge&) = delete;
    Hinge& operator=(const Hinge&) = delete;
    ~Hinge();

    bool standsFor(const HingeJoint& joint, const Actor& otherNow) const;
    bool joins(uint64_t body, uint64_t otherBody) const;
    bool holds(const Actor& actor) const { return &actor == &own || &actor == &other; }
    /// Catches up with what has happened to the actors since the last step.
    void follow();

    bool wanted = true;

private:
    btDiscreteDynamicsWorld& world;
    Actor& own;
    Actor& other;
    Vec3 anchor;
    Vec3 axis;
    btTransform inOwn;
    btTransform inOther;
    btHingeConstraint constraint;
};
