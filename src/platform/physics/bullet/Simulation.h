#pragma once

#include <btBulletDynamicsCommon.h>

#include <map>
#include <span>

#include "platform/physics/bullet/Hinge.h"
#include "platform/physics/bullet/Touches.h"

/// Bullet's world. Before each step it is made to mirror the components, which know nothing of it; so game
/// code may do anything to them at any time.
class Simulation {
public:
    Simulation();

    void mirror(std::span<RigidBody* const> bodies, std::span<Collider* const> colliders,
                std::span<HingeJoint* const> joints);
    /// Moves the bodies that were mirrored on by one step. Runs no game code.
    void advance(Vec3 gravity);
    void tellContacts() { touches.tellBegun(); }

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
        void solveConstraints(btContactSolverInfo& info) override;

        Simulation& owner;
    };

    /// Null when the world is full: the component is then left out of this step.
    Actor* place(const PhysicsComponent& component, Actor::Role role, const Stance& stance);
    bool hasRoom();
    void mirrorCollider(Collider& collider);
    void mirrorJoint(const HingeJoint& joint);
    /// Null for a body that isn't simulated or was left out.
    Actor* actorOf(const Ref<RigidBody>& body);
    void releaseHinges(const Actor& actor);
    int substepsNeeded() const;
    bool mayTouch(const Actor& a, const Actor& b) const;
    void prepareContacts();
    void noteContacts();
    template <class Visit>
    void forContactPoints(Visit&& visit);

    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    bt32BitAxisSweep3 broadphase;
    btSequentialImpulseConstraintSolver solver;
    World world{*this};

    Actor ground{world, {}, {}};  ///< holds the hinges that are fixed to the world
    // By the serials of their components.
    std::map<uint64_t, Actor> actors;
    std::map<uint64_t, Hinge> hinges;
    std::vector<std::pair<RigidBody*, Actor*>> freeBodies;  ///< from `mirror` to `advance`
    Touches touches;
    // Of the present step.
    int leftOut = 0;
    bool madeRoom = false;

    bool toldOfLeftOut = false;  ///< which happens once in a world's life
};
