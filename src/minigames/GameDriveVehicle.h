#pragma once

#include <functional>

#include "platform/physics/Contact.h"
#include "platform/scene/Component.h"

/// Tells a driving game what its vehicle runs into, be it solid or a trigger.
class GameDriveVehicle final : public Component, public ContactListener {
public:
    std::function<void(Object&)> onCollide;
    /// Taken before the first frame.
    Ref<RigidBody> rigid;

    /// Zero without a body.
    Vec3 Velocity() const;

    void onCollisionEnter(const Contact& contact) override;
    void onTriggerEnter(const Contact& contact) override { onCollisionEnter(contact); }

private:
    void onStart() override;
};
