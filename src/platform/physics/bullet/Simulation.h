#pragma once

#include <btBulletDynamicsCommon.h>

#include <map>
#include <span>

#include "platform/physics/bullet/ContactPairs.h"
#include "platform/physics/bullet/WorldBody.h"
#include "platform/physics/bullet/WorldHinge.h"

/// Bullet's world, made to match the physics components before every step. The components know nothing of
/// it, so game code may change, add or delete them at any time. Owned by `Physics` while there are bodies.
///
/// How a component becomes a body in the world (`sync`):
/// - A dynamic `RigidBody` is one `WorldBody`, whose shape joins the volumes of all the solid colliders that
///   belong to it.
/// - A kinematic `RigidBody` is one `WorldBody` without a shape, for its hinges to hold.
/// - Each trigger, each collider of a kinematic body and each collider without a body is a `WorldBody` of its
///   own, which knows the `RigidBody` that it belongs to.
/// - A `HingeJoint` is a `WorldHinge` between the world bodies of its two `RigidBody`s, or of its own and the
///   ground.
/// World bodies and hinges are kept by the serial of their component, and live as long as that is simulated
/// with the same role. Every step gives each one its pose and colliders anew; a shape is rebuilt only when a
/// collider has noticeably changed, and a hinge only when its anchor, axis or partner has.
///
/// How contacts come back (`step`, then `reportContacts`): after the solver of each substep, the world's
/// contact points go into `ContactPairs`, by the colliders that the points name. Pairs that had none in the
/// step are dropped, and those that began are reported to both colliders once the objects have moved.
class Simulation {
public:
    Simulation();

    /// Makes the world match the running components. Runs no game code.
    void sync(std::span<RigidBody* const> bodies, std::span<Collider* const> colliders,
              std::span<HingeJoint* const> joints);
    /// Moves the dynamic bodies that `sync` found by one step, and writes their motion back. Runs no game
    /// code.
    void step(Vec3 gravity);
    /// Tells the listeners of the contacts that began in the step. They may change or delete anything.
    void reportContacts() { contacts.reportBegun(); }

private:
    class Dispatcher final : public btCollisionDispatcher {
    public:
        using btCollisionDispatcher::btCollisionDispatcher;

        /// Bullet would pass over pairs that are asleep or kinematic, which have contacts too.
        bool needsCollision(const btCollisionObject*, const btCollisionObject*) override { return true; }
    };

    class World final : public btDiscreteDynamicsWorld {
    public:
        explicit World(Simulation& owner);

        /// Unlike a whole step, this leaves the forces and the speeds of kinematic things as they were set.
        void substep(double seconds) { internalSingleStepSimulation(seconds); }

    private:
        /// Where the contact points are read: they mix materials before the solver and are recorded after it.
        void solveConstraints(btContactSolverInfo& info) override;

        Simulation& owner;
    };

    /// The component's world body, made or remade for that role, and moved to the pose. Null when the world
    /// is full: the component is then left out of this step.
    WorldBody* bodyFor(const PhysicsComponent& component, WorldBody::Role role, const WorldPose& pose);
    /// Whether one more world body fits, after removing those whose components have gone if need be.
    bool hasRoom();
    void syncCollider(Collider& collider);
    void syncHinge(const HingeJoint& joint);
    /// Null for a body that isn't simulated or was left out.
    WorldBody* worldBodyOf(const Ref<RigidBody>& body);
    void removeHingesOf(const WorldBody& body);
    int substepsNeeded() const;
    /// Not when they are parts of one `RigidBody`, or a hinge joins their bodies.
    bool mayCollide(const WorldBody& a, const WorldBody& b) const;
    // Around the solver of each substep.
    void mixMaterials();
    void recordContacts();
    template <class Visit>
    void forContactPoints(Visit&& visit);

    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    bt32BitAxisSweep3 broadphase;
    btSequentialImpulseConstraintSolver solver;
    World world{*this};

    WorldBody ground{world, {}, {}};  ///< holds the hinges that are fixed to the world
    // By the serials of their components.
    std::map<uint64_t, WorldBody> bodies;
    std::map<uint64_t, WorldHinge> hinges;
    std::vector<std::pair<RigidBody*, WorldBody*>> dynamicBodies;  ///< from `sync` to `step`
    ContactPairs contacts;
    // Of the present step.
    int leftOut = 0;
    bool removedGone = false;

    bool reportedLeftOut = false;  ///< which happens once in a world's life
};
