#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/RigidBody.h"
#include "platform/physics/bullet/Figure.h"

/// One thing in Bullet's world, for as long as this lives: a free body with all its solid colliders, a
/// kinematic body without them, or one collider by itself.
class Actor {
public:
    struct Role {
        enum class Kind { Free, Placed, Trigger };

        Kind kind = Kind::Placed;
        uint64_t body = 0;  ///< the serial of the body that it is or belongs to; 0 for scenery

        bool operator==(const Role&) const = default;
    };

    Actor(btDiscreteDynamicsWorld& world, Role role, const Stance& stance);
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;
    ~Actor();

    static Actor& of(const btCollisionObject& object) {
        return *static_cast<Actor*>(object.getUserPointer());
    }

    /// Before a step, `placeAt` comes first, then `gather` for each collider, then `settle`.
    void placeAt(const Stance& stance);
    void gather(Collider& collider, const Volume& volume) { figure.gather(collider, volume, origin); }
    void settle();

    // For free bodies, before and after a step.
    void readFrom(RigidBody& body, Vec3 gravity);
    void writeTo(RigidBody& body);

    /// From the space of its stance to the world.
    const btTransform& placement() const { return origin; }
    /// The same frame as Bullet's joints want it.
    btTransform fromCenterOfMass(const btTransform& frame) const;
    /// A body without colliders turns as if it reached as far as its joints.
    void reachAsFarAs(double distance) { reach = std::max(reach, distance); }
    /// Whether something other than physics has moved it since the last step.
    bool wasMoved() const { return moved; }
    /// How many times its own half thickness it travels in a second.
    double haste() const;
    /// Wakes it if it fell asleep by itself.
    void disturb();
    Ref<Collider> collider(int piece) const { return figure.collider(piece); }
    btRigidBody& rigid() { return bullet; }

    const Role role;
    /// The component that it stands for; none for the ground.
    Ref<const PhysicsComponent> owner;
    bool wanted = true;

private:
    void takeSpeedOfMove(const btTransform& to);

    btDiscreteDynamicsWorld& world;
    Figure figure;
    btRigidBody bullet{0, nullptr, &figure.shape()};
    Stance lastStance;
    btTransform origin;
    double placedAt;
    Vec3 lastGravity{0};
    double reach = 1;
    bool moved = false;
    bool dozedOff = false;
};
