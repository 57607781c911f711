/*
 * Keeps a body's motion and settles who moved its object: physics or game code.
 * `Physics::placeObjects` first calls `takeObjectPose` on all bodies, then `placeObject`.
 * `shownPose` links the two, since an object that no longer stands there was moved by someone
 * else. Velocities and pushes pass through `accepts`, which also wakes the body.
 */
#include "platform/physics/RigidBody.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/content/Fields.h"
#include "platform/physics/Physics.h"

void parseText(std::string_view text, Axes& value) {
    // Order and repeats don't matter, and an empty text chooses no axis.
    if (text.find_first_not_of("xyz ") != text.npos) throw BadValue("some of the letters x, y and z", text);
    value = {contains(text, "x"), contains(text, "y"), contains(text, "z")};
}

void RigidBody::keepInPlane() {
    freezePosition = {.z = true};
    freezeRotation = {.x = true, .y = true};
}

void RigidBody::setVelocity(Vec3 velocity) {
    if (accepts(velocity)) linear = velocity;
}

void RigidBody::setAngularVelocity(Vec3 velocity) {
    if (accepts(velocity)) angular = velocity;
}

void RigidBody::addForce(Vec3 force) {
    // Pushes add up as force times time until a step takes them: a force of 60 with a `dt` of 0.02
    // adds 1.2.
    if (accepts(force)) impulse += force * dt();
}

void RigidBody::addTorque(Vec3 torque) {
    if (accepts(torque)) angularImpulse += torque * dt();
}

void RigidBody::sleep() {
    asleep = true;
    // Pushes already gathered are dropped too, or they would still be there for the next step.
    linear = angular = impulse = angularImpulse = Vec3(0);
}

void RigidBody::wakeUp() {
    asleep = false;
    wokenSinceStep = true;
}

void RigidBody::describe(Fields& fields) {
    fields.add("mass", mass);
    fields.add("useGravity", useGravity);
    fields.add("isKinematic", isKinematic);
    fields.add("drag", drag);
    fields.add("angularDrag", angularDrag);
    fields.add("freezePosition", freezePosition);
    fields.add("freezeRotation", freezeRotation);
    fields.add("interpolate", interpolate);
}

void RigidBody::onEnable() {
    // With all three equal, a body enabled again neither glides in from its old place nor takes
    // its new one for a move.
    pose = previousPose = shownPose = worldPoseOf(object());
}

bool RigidBody::accepts(Vec3 motion) {
    if (!isFinite(motion)) {
        Log::error("{}: refused a motion that is no finite number", path());
        return false;
    }
    // Zero is accepted without waking, so stopping a sleeping body leaves it asleep.
    if (motion != Vec3(0)) wakeUp();
    return true;
}

void RigidBody::takeObjectPose() {
    // Place and turn are taken apart: steering a body must not pull it back to where it is shown.
    const WorldPose seen = worldPoseOf(object());
    // The comparison is with `shownPose`, not `pose`, as an interpolated object rightly stands
    // short of `pose`. Setting `previousPose` as well makes a move a jump, with no sweep from the
    // old place.
    if (seen.position != shownPose.position) pose.position = previousPose.position = seen.position;
    if (seen.rotation != shownPose.rotation) pose.rotation = previousPose.rotation = seen.rotation;
    shownPose = seen;
}

void RigidBody::placeObject(float share) {
    // The object of a kinematic body leads, and is only read.
    if (isKinematic) return;
    WorldPose wanted = pose;
    if (interpolate && share < 1) {
        // From x = 0 to x = 4, a share of 0.25 shows the object at 1.
        wanted = {previousPose.position + (pose.position - previousPose.position) * share,
                  slerp(previousPose.rotation, pose.rotation, share)};
    }
    const WorldPose seen = worldPoseOf(object());
    if (seen.position != wanted.position || seen.rotation != wanted.rotation) setWorldPose(object(), wanted);
    // Read back instead of copied from `wanted`: setting goes through the parents and may round,
    // and the exact comparison in `takeObjectPose` would take the difference for a move.
    shownPose = worldPoseOf(object());
}
