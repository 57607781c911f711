#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/RigidBody.h"
#include "platform/physics/bullet/BodyShape.h"

/// One rigid body in the physics world, standing for one component while the `Simulation` that owns it keeps
/// it: a dynamic `RigidBody` with all its solid colliders, a kinematic `RigidBody` without them, or a
/// collider that stands alone (scenery, a trigger, or a solid part of a kinematic body).
class WorldBody {
public:
    /// What it stands for. A component whose role changes, say a body made kinematic, gets a new world body.
    struct Role {
        /// Scenery counts as kinematic: game code may move it at any time.
        enum class Kind { Dynamic, Kinematic, Trigger };

        Kind kind = Kind::Kinematic;
        uint64_t bodySerial = 0;  ///< of the `RigidBody` that it is or belongs to; 0 for scenery

        bool operator==(const Role&) const = default;
    };

    WorldBody(btDiscreteDynamicsWorld& world, Role role, const WorldPose& pose);
    WorldBody(const WorldBody&) = delete;
    WorldBody& operator=(const WorldBody&) = delete;
    ~WorldBody();

    static WorldBody& of(const btCollisionObject& object) {
        return *static_cast<WorldBody*>(object.getUserPointer());
    }

    // Before a step, `moveTo` comes first, then `addCollider` for each collider, then `commit`.

    void moveTo(const WorldPose& pose);
    void addCollider(Collider& collider, const Volume& volume) { shape.add(collider, volume, transform); }
    /// Rebuilds the shape if its colliders changed, and tells the world where the body now is.
    void commit();

    // For dynamic bodies, before and after a step.
    void readFrom(RigidBody& body, Vec3 gravity);
    void writeTo(RigidBody& body);

    /// From the body's own space, that of its pose, to the world.
    const btTransform& worldTransform() const { return transform; }
    /// The same frame, in the space that Bullet's joints want: that of the centre of mass.
    btTransform fromCenterOfMass(const btTransform& frame) const;
    /// A body without colliders turns as if it reached as far as its joints.
    void reachAsFarAs(double distance) { reach = std::max(reach, distance); }
    /// Whether something other than physics has moved it since the last step.
    bool wasMoved() const { return moved; }
    /// Its speed, in its own half thicknesses a second.
    double relativeSpeed() const;
    /// Wakes it if it fell asleep by itself, but not if game code put it to sleep.
    void wake();
    Ref<Collider> collider(int child) const { return shape.collider(child); }
    btRigidBody& btBody() { return bullet; }

    const Role role;
    /// The component that it stands for; none for the ground.
    Ref<const PhysicsComponent> component;
    /// Whether a running component still wants it in this step. Those that none wants are removed.
    bool kept = true;

private:
    void takeVelocityOfMove(const btTransform& to);

    btDiscreteDynamicsWorld& world;
    BodyShape shape;
    btRigidBody bullet{0, nullptr, &shape.btShape()};
    WorldPose pose;
    btTransform transform;  ///< that of `pose`
    double movedAt;         ///< when a kinematic one last took the velocity of a move
    Vec3 lastGravity{0};
    double reach = 1;  ///< how far it reaches from its origin, at least
    bool moved = false;
    bool sleptByItself = false;
};
