#pragma once

#include "platform/physics/RigidBody.h"

/// Pins its object's body to another, so that they can only turn about one axis. The two are joined as they
/// stand at the next physics step, and don't collide. It adds a body to an object that has none.
class HingeJoint final : public PhysicsComponent {
public:
    using RunningList = Running<HingeJoint>;

    /// Left empty, the hinge is fixed to the world. When that body is deleted or switched off, it lets go.
    Ref<RigidBody> connectedBody;
    /// In this object's space.
    Vec3 anchor{0};
    Vec3 axis = Z_AXIS;

    void describe(Fields& fields) override;

private:
    void onCreate() override;
};
