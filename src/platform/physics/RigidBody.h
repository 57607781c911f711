#pragma once

#include "platform/physics/PhysicsComponent.h"
#include "platform/physics/WorldPose.h"

/// A choice among the world's axes, written in a scene as its letters: "xy".
struct Axes {
    bool x = false, y = false, z = false;
};

void parseText(std::string_view text, Axes& value);

/// Lets physics move its object. Its shape is that of the colliders on the object and below it. Game code may
/// still place or turn the object, and the body goes on from there.
class RigidBody final : public PhysicsComponent {
public:
    using RunningList = Running<RigidBody>;

    float mass = 1;
    bool useGravity = true;
    /// Moved only by game code, tweens, clips or its parents. It still has contacts, and pushes other bodies.
    bool isKinematic = false;
    /// The shares of the speed and of the spin that are lost in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    Axes freezePosition;
    Axes freezeRotation;
    /// Shows the object between the last two physics steps, so that it moves evenly in every frame.
    bool interpolate = false;

    /// Freezes all but movement in x and y and turning about z.
    void keepInPlane();

    // Any of these wakes the body, unless its value is zero.

    Vec3 velocity() const { return linear; }
    void setVelocity(Vec3 velocity);
    /// In radians a second, about the world's axes.
    Vec3 angularVelocity() const { return angular; }
    void setAngularVelocity(Vec3 velocity);
    /// These push for the length of this frame, so a push in every frame is the same at any frame rate.
    void addForce(Vec3 force);
    void addTorque(Vec3 torque);

    /// A sleeping body stays where it is, even in the air, until it is woken, pushed or hit. One that has
    /// come to rest falls asleep by itself.
    bool isSleeping() const { return asleep; }
    void sleep();
    void wakeUp();

    void describe(Fields& fields) override;

private:
    friend class WorldBody;
    friend class Physics;
    friend class Simulation;

    void onEnable() override;
    /// Refuses what is no finite number, and wakes the body for anything else but zero.
    bool accepts(Vec3 motion);
    /// Takes over what others have done to the object since `placeObject`.
    void takeObjectPose();
    /// Puts the object that share of the way from `previousPose` to `pose`.
    void placeObject(float share);

    Vec3 linear{0};
    Vec3 angular{0};
    Vec3 impulse{0};  ///< gathered for the next step
    Vec3 angularImpulse{0};
    bool asleep = false;
    bool wokenSinceStep = false;

    WorldPose pose;          ///< after the last step, or as game code set it since
    WorldPose previousPose;  ///< before the last step
    WorldPose shownPose;     ///< the object's, as `placeObject` left it
};
