/*
 * Names the hinge's fields, and on creation makes sure that its object has a body to pin.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/content/Fields.h"
#include "platform/physics/Physics.h"

void HingeJoint::describe(Fields& fields) {
    fields.add("connectedBody", connectedBody);
    fields.add("anchor", anchor);
    fields.add("axis", axis);
}

void HingeJoint::onCreate() {
    object().getOrAdd<RigidBody>();
}
