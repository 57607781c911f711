/*
 * Copies the simulated components into a Bullet world, steps it and copies the free bodies'
 * results back. `mirror` must come before `advance`, because it settles the actors' shapes and
 * fills the list of free bodies with plain pointers. Each step is cut into substeps, and around
 * every solver run the contact points are first given their friction and bounce, then noted as
 * touches. `tellContacts` comes after the step, apart from it, since listeners may run game code.
 */
#include "platform/physics/bullet/Simulation.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/physics/bullet/Convert.h"

namespace {

using Kind = Actor::Role::Kind;

constexpr double WORLD_REACH = 1e6;
/// Bullet's broadphase has room for this many things, the ground among them. It checks nothing when it runs
/// out, so the simulation counts for it.
constexpr unsigned MOST_ACTORS = 16384;
constexpr int SOLVER_ROUNDS = 20;
/// The fewest keep chains taut; more keep a fast body from passing through a wall.
constexpr double FEWEST_SUBSTEPS = 4;
constexpr double MOST_SUBSTEPS = 32;
/// What hits more slowly than it would after a fall of this many seconds doesn't bounce.
constexpr double SHORTEST_BOUNCE = 0.04;

}  // namespace

Simulation::World::World(Simulation& owner)
    : btDiscreteDynamicsWorld(&owner.dispatcher, &owner.broadphase, &owner.solver, &owner.configuration),
      owner(owner) {
    setForceUpdateAllAabbs(false);
    getSolverInfo().m_numIterations = SOLVER_ROUNDS;
}

// Collision detection has already run in this substep, so the points are there to be prepared, and
// the solver's impulses can be read only after it.
void Simulation::World::solveConstraints(btContactSolverInfo& info) {
    owner.prepareContacts();
    btDiscreteDynamicsWorld::solveConstraints(info);
    owner.noteContacts();
}

// The broadphase is swept axes without a tree for rays: Bullet's trees balance themselves by address.
Simulation::Simulation()
    : broadphase(btVector3(1, 1, 1) * -WORLD_REACH, btVector3(1, 1, 1) * WORLD_REACH, MOST_ACTORS, nullptr,
                 true) {}

void Simulation::mirror(std::span<RigidBody* const> bodies, std::span<Collider* const> colliders,
                        std::span<HingeJoint* const> joints) {
    for (auto& [serial, actor] : actors) actor.wanted = false;
    for (auto& [serial, hinge] : hinges) hinge.wanted = false;
    freeBodies.clear();
    leftOut = 0;
    madeRoom = false;

    // Bodies come first, for colliders look up their body's actor; joints come last, since they
    // need both of theirs.
    for (RigidBody* const body : bodies) {
        if (!body->simulated()) continue;
        Actor* const actor =
            place(*body, {body->isKinematic ? Kind::Placed : Kind::Free, body->serial()}, body->stance);
        if (actor && !body->isKinematic) freeBodies.emplace_back(body, actor);
    }
    for (Collider* const collider : colliders) {
        if (collider->simulated()) mirrorCollider(*collider);
    }
    for (HingeJoint* const joint : joints) {
        if (joint->simulated()) mirrorJoint(*joint);
    }

    const auto unwanted = [](const auto& entry) { return !entry.second.wanted; };
    // Hinges go first because their destructor still wakes the actors that they hold by reference.
    std::erase_if(hinges, unwanted);
    std::erase_if(actors, unwanted);
    for (auto& [serial, actor] : actors) actor.settle();

    if (leftOut > 0 && !toldOfLeftOut) {
        Log::error("The physics world has room for {} colliders and bodies; {} more are left out of it",
                   MOST_ACTORS - 1, leftOut);
        toldOfLeftOut = true;
    }
}

Actor* Simulation::place(const PhysicsComponent& component, Actor::Role role, const Stance& stance) {
    auto found = actors.find(component.serial());
    // An actor's role can't change, so a body that turns kinematic gets a new actor; hinges that
    // refer to the old one go before it.
    if (found != actors.end() && found->second.role != role) {
        releaseHinges(found->second);
        actors.erase(found);
        found = actors.end();
    }
    if (found == actors.end()) {
        if (!hasRoom()) {
            ++leftOut;
            return nullptr;
        }
        found = actors.try_emplace(component.serial(), world, role, stance).first;
        found->second.owner = component;
    }
    Actor& actor = found->second;
    actor.wanted = true;
    actor.placeAt(stance);
    return &actor;
}

bool Simulation::hasRoom() {
    const auto roomLeft = [this] { return actors.size() + 1 < MOST_ACTORS; };  // the ground holds one place
    // With 16383 actors the ground makes 16384 and nothing more fits. The sweep below runs at most
    // once in a mirroring.
    if (roomLeft() || madeRoom) return roomLeft();
    // Things whose components have gone since the last step are otherwise dropped only at the end of this
    // one, and a scene that replaces many with as many would leave some out for a step.
    madeRoom = true;
    for (auto each = actors.begin(); each != actors.end();) {
        const Actor& actor = each->second;
        // An actor not yet wanted may belong to a component whose turn is still to come, so only
        // those without a simulated component go.
        if (actor.wanted || (actor.owner && actor.owner->simulated())) {
            ++each;
            continue;
        }
        releaseHinges(actor);
        each = actors.erase(each);
    }
    return roomLeft();
}

void Simulation::mirrorCollider(Collider& collider) {
    const Ref<RigidBody> body = collider.body();
    const Volume volume = collider.volume();
    if (volume.empty() || (body && !body->simulated())) return;
    if (body && !body->isKinematic && !collider.isTrigger) {
        if (Actor* const actor = actorOf(body)) actor->gather(collider, volume);
        return;
    }

    // Triggers, scenery and the colliders of kinematic bodies stand alone; the body's serial keeps
    // them from touching others of the same body.
    const Actor::Role role{collider.isTrigger ? Kind::Trigger : Kind::Placed, body ? body->serial() : 0};
    if (Actor* const actor = place(collider, role, {volume.center, volume.rotation})) {
        actor->gather(collider, volume);
    }
}

void Simulation::mirrorJoint(const HingeJoint& joint) {
    const bool neverConnected = joint.connectedBody.lifetime() == Lifetime();
    Actor* const own = actorOf(joint.object().get<RigidBody>());
    // Without a connection the hinge is fixed to the ground; a connected body that is gone or not
    // simulated gives null, and no hinge is made.
    Actor* const other = neverConnected ? &ground : actorOf(joint.connectedBody);
    if (!own || !other || own == other) return;
    if (own->role.kind != Kind::Free && other->role.kind != Kind::Free) return;

    const auto found = hinges.find(joint.serial());
    // Own and other differ here, so the two checks together pin down both actors. A changed anchor
    // or axis also calls for a new hinge.
    if (found != hinges.end() && !(found->second.holds(*own) && found->second.standsFor(joint, *other))) {
        hinges.erase(found);
    }
    hinges.try_emplace(joint.serial(), world, joint, *own, *other).first->second.wanted = true;
}

Actor* Simulation::actorOf(const Ref<RigidBody>& body) {
    if (!body || !body->simulated()) return nullptr;
    const auto found = actors.find(body->serial());
    return found != actors.end() ? &found->second : nullptr;  // none when it was left out
}

void Simulation::releaseHinges(const Actor& actor) {
    std::erase_if(hinges, [&](const auto& entry) { return entry.second.holds(actor); });
}

void Simulation::advance(Vec3 gravity) {
    for (const auto& [body, actor] : freeBodies) actor->readFrom(*body, gravity);
    for (auto& [serial, hinge] : hinges) hinge.follow();
    // Under a gravity of 10 the threshold is 10 * 0.04 = 0.4.
    world.getSolverInfo().m_restitutionVelocityThreshold = length(gravity) * SHORTEST_BOUNCE;

    const int substeps = substepsNeeded();
    for (int i = 0; i < substeps; ++i) world.substep(Engine::PHYSICS_STEP / substeps);

    // What a sleeping body lay on may have gone.
    touches.dropParted([this](Collider& collider) {
        if (Actor* const actor = actorOf(collider.body())) actor->disturb();
    });
    for (const auto& [body, actor] : freeBodies) actor->writeTo(*body);
}

int Simulation::substepsNeeded() const {
    // One substep still finds the contacts of triggers and kinematic bodies.
    if (freeBodies.empty()) return 1;
    double haste = 0;
    for (const auto& [body, actor] : freeBodies) haste = std::max(haste, actor->haste());
    // With a step of 0.02 seconds, a haste of 500 covers 10 half thicknesses, so 20 substeps move
    // the body by half of one each. Where the upper limit cuts in, it moves further in each.
    const double halfWayInAtMost = std::ceil(2 * haste * Engine::PHYSICS_STEP);
    return static_cast<int>(std::clamp(halfWayInAtMost, FEWEST_SUBSTEPS, MOST_SUBSTEPS));
}

bool Simulation::mayTouch(const Actor& a, const Actor& b) const {
    const auto joins = [&](const auto& entry) { return entry.second.joins(a.role.body, b.role.body); };
    // Parts of one body never touch, nor do two things with body 0, and a hinge stops contact
    // between the bodies that it joins.
    return a.role.body != b.role.body && std::ranges::none_of(hinges, joins);
}

template <class Visit>
void Simulation::forContactPoints(Visit&& visit) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const Actor& a = Actor::of(*manifold.getBody0());
        const Actor& b = Actor::of(*manifold.getBody1());
        // Cleared before the solver sees the points, so the two pass through each other.
        if (!mayTouch(a, b)) manifold.clearManifold();
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            btManifoldPoint& point = manifold.getContactPoint(j);
            // A child's index is also its collider's, because the figure adds its shapes in the
            // order of its pieces.
            visit(*a.collider(point.m_index0), *b.collider(point.m_index1), point);
        }
    }
}

void Simulation::prepareContacts() {
    forContactPoints([](const Collider& a, const Collider& b, btManifoldPoint& point) {
        // The mean replaces Bullet's product: 0.2 and 0.6 give 0.4 rather than 0.12.
        point.m_combinedFriction = (a.friction + b.friction) / 2;
        point.m_combinedRestitution = (a.bounciness + b.bounciness) / 2;
    });
}

void Simulation::noteContacts() {
    forContactPoints([this](Collider& a, Collider& b, const btManifoldPoint& point) {
        // The solver may stop a body just before it overlaps, so an impulse counts as well as a
        // distance of 0 or less.
        const bool pressed = point.getDistance() <= 0 || point.getAppliedImpulse() > 0;
        touches.note(a, b, {fromBullet(point.getPositionWorldOnB()), fromBullet(point.m_normalWorldOnB)},
                     pressed);
    });
    touches.endPass();
}
