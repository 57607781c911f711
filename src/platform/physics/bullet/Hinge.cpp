/*
 * Ties two actors together with a Bullet hinge constraint. The joint's frame is kept relative to
 * each actor's placement, and `follow` turns it into centre-of-mass frames; it must run before the
 * first step, as the constructor passes the frames on unconverted.
 */
#include "platform/physics/bullet/Hinge.h"

#include <algorithm>

#include "platform/physics/bullet/Convert.h"
#include "platform/scene/Object.h"

namespace {

/// In the world, with z along the axis.
btTransform frameOf(const HingeJoint& joint) {
    // A zero axis has no direction to normalize, so z stands in.
    const btVector3 axis = toBullet(joint.axis == Vec3(0) ? Z_AXIS : joint.axis).normalized();
    const Stance pin{joint.object().toWorld(joint.anchor), stanceOf(joint.object()).rotation};
    return toBullet(pin) * btTransform(shortestArcQuat(toBullet(Z_AXIS), axis));
}

}  // namespace

Hinge::Hinge(btDiscreteDynamicsWorld& world, const HingeJoint& joint, Actor& own, Actor& other)
    : world(world),
      own(own),
      other(other),
      anchor(joint.anchor),
      axis(joint.axis),
      inOwn(own.placement().inverseTimes(frameOf(joint))),
      inOther(other.placement().inverseTimes(frameOf(joint))),
      constraint(own.rigid(), other.rigid(), inOwn, inOther) {
    own.reachAsFarAs(inOwn.getOrigin().length());
    other.reachAsFarAs(inOther.getOrigin().length());
    world.addConstraint(&constraint);
}

Hinge::~Hinge() {
    // The world keeps a plain pointer to the constraint, so it lets go first. A sleeping actor may
    // have hung by it.
    world.removeConstraint(&constraint);
    own.disturb();
    other.disturb();
}

bool Hinge::standsFor(const HingeJoint& joint, const Actor& otherNow) const {
    return &otherNow == &other && joint.anchor == anchor && joint.axis == axis;
}

bool Hinge::joins(uint64_t body, uint64_t otherBody) const {
    // The ground has body 0 and never matches; sorting both pairs makes 3 and 7 match 7 and 3.
    return other.role.body != 0 &&
           std::minmax(own.role.body, other.role.body) == std::minmax(body, otherBody);
}

void Hinge::follow() {
    constraint.setFrames(own.fromCenterOfMass(inOwn), other.fromCenterOfMass(inOther));
    if (own.wasMoved()) other.disturb();
    if (other.wasMoved()) own.disturb();
}
