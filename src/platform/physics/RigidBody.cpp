#include "platform/physics/RigidBody.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/content/Fields.h"
#include "platform/physics/Physics.h"

void parseText(std::string_view text, Axes& value) {
    if (text.find_first_not_of("xyz ") != text.npos) throw BadValue("some of the letters x, y and z", text);
    value = {contains(text, "x"), contains(text, "y"), contains(text, "z")};
}

void RigidBody::keepInPlane() {
    freezePosition = {.z = true};
    freezeRotation = {.x = true, .y = true};
}

void RigidBody::setVelocity(Vec3 velocity) {
    if (takes(velocity)) linear = velocity;
}

void RigidBody::setAngularVelocity(Vec3 velocity) {
    if (takes(velocity)) angular = velocity;
}

void RigidBody::addForce(Vec3 force) {
    if (takes(force)) impulse += force * dt();
}

void RigidBody::addTorque(Vec3 torque) {
    if (takes(torque)) angularImpulse += torque * dt();
}

void RigidBody::sleep() {
    asleep = true;
    linear = angular = impulse = angularImpulse = Vec3(0);
}

void RigidBody::wakeUp() {
    asleep = false;
    roused = true;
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
    stance = formerStance = shownStance = stanceOf(object());
    physics().bodies.push_back(this);
}

void RigidBody::onDisable() {
    std::erase(physics().bodies, this);
}

bool RigidBody::takes(Vec3 motion) {
    if (!isFinite(motion)) {
        Log::error("{}: refused a motion that is no finite number", path());
        return false;
    }
    if (motion != Vec3(0)) wakeUp();
    return true;
}

void RigidBody::followObject() {
    // Place and turn are taken apart: steering a body must not pull it back to where it is shown.
    const Stance seen = stanceOf(object());
    if (seen.position != shownStance.position) stance.position = formerStance.position = seen.position;
    if (seen.rotation != shownStance.rotation) stance.rotation = formerStance.rotation = seen.rotation;
    shownStance = seen;
}

void RigidBody::show(float share) {
    if (isKinematic) return;
    Stance wanted = stance;
    if (interpolate && share < 1) {
        wanted = {formerStance.position + (stance.position - formerStance.position) * share,
                  slerp(formerStance.rotation, stance.rotation, share)};
    }
    const Stance seen = stanceOf(object());
    if (seen.position != wanted.position || seen.rotation != wanted.rotation) setStance(object(), wanted);
    shownStance = stanceOf(object());
}
