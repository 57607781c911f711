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

void HingeJoint::onEnable() {
    physics().hinges.push_back(this);
}

void HingeJoint::onDisable() {
    std::erase(physics().hinges, this);
}
