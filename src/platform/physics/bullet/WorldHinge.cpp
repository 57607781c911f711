/*
 * Holds two world bodies together with a Bullet hinge. The constructor fixes the hinge's frame in
 * each body's own space, and `update` converts both frames for Bullet before a step. Once
 * `matches` fails, the hinge no longer fits its joint, as nothing here changes its anchor or axis.
 */
#include "platform/physics/bullet/WorldHinge.h"

#include <algorithm>

#include "platform/physics/bullet/Convert.h"
#include "platform/scene/Object.h"

namespace {

/// In the world, with z along the axis.
btTransform frameOf(const HingeJoint& joint) {
    // A zero axis can't be normalized, so z stands in.
    const btVector3 axis = toBullet(joint.axis == Vec3(0) ? Z_AXIS : joint.axis).normalized();
    const WorldPose pin{joint.object().toWorld(joint.anchor), worldPoseOf(joint.object()).rotation};
    return toBullet(pin) * btTransform(shortestArcQuat(toBullet(Z_AXIS), axis));
}

}  // namespace

WorldHinge::WorldHinge(btDiscreteDynamicsWorld& world, const HingeJoint& joint, WorldBody& own,
                       WorldBody& other)
    : world(world),
      own(own),
      other(other),
      anchor(joint.anchor),
      axis(joint.axis),
      frameInOwn(own.worldTransform().inverseTimes(frameOf(joint))),
      frameInOther(other.worldTransform().inverseTimes(frameOf(joint))),
      constraint(own.btBody(), other.btBody(), frameInOwn, frameInOther) {
    own.reachAsFarAs(frameInOwn.getOrigin().length());
    other.reachAsFarAs(frameInOther.getOrigin().length());
    world.addConstraint(&constraint);
}

WorldHinge::~WorldHinge() {
    world.removeConstraint(&constraint);
    // A body that fell asleep while the hinge held it may now have to fall.
    own.wake();
    other.wake();
}

bool WorldHinge::matches(const HingeJoint& joint, const WorldBody& otherNow) const {
    return &otherNow == &other && joint.anchor == anchor && joint.axis == axis;
}

bool WorldHinge::joins(uint64_t bodySerial, uint64_t otherBodySerial) const {
    // Sorting both pairs makes the order irrelevant: 5 and 2 match 2 and 5. A hinge to scenery,
    // serial 0, joins no two bodies.
    return other.role.bodySerial != 0 && std::minmax(own.role.bodySerial, other.role.bodySerial) ==
                                             std::minmax(bodySerial, otherBodySerial);
}

void WorldHinge::update() {
    // The centre of mass shifts when a body's colliders change, so the frames are set anew each
    // time.
    constraint.setFrames(own.fromCenterOfMass(frameInOwn), other.fromCenterOfMass(frameInOther));
    if (own.wasMoved()) other.wake();
    if (other.wasMoved()) own.wake();
}
