#include "platform/physics/bullet/Simulation.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/physics/bullet/Convert.h"

namespace {

using Kind = WorldBody::Role::Kind;

constexpr double WORLD_REACH = 1e6;
/// Bullet's broadphase has room for this many world bodies, the ground among them. It checks nothing when it
/// runs out, so the simulation counts for it.
constexpr unsigned MOST_BODIES = 16384;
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

void Simulation::World::solveConstraints(btContactSolverInfo& info) {
    owner.mixMaterials();
    btDiscreteDynamicsWorld::solveConstraints(info);
    owner.recordContacts();
}

// The broadphase is swept axes without a tree for rays: Bullet's trees balance themselves by address.
Simulation::Simulation()
    : broadphase(btVector3(1, 1, 1) * -WORLD_REACH, btVector3(1, 1, 1) * WORLD_REACH, MOST_BODIES, nullptr,
                 true) {}

void Simulation::sync(std::span<RigidBody* const> rigidBodies, std::span<Collider* const> colliders,
                      std::span<HingeJoint* const> joints) {
    for (auto& [serial, body] : bodies) body.kept = false;
    for (auto& [serial, hinge] : hinges) hinge.kept = false;
    dynamicBodies.clear();
    leftOut = 0;
    removedGone = false;

    // Bodies come first, so that their colliders and hinges find them.
    for (RigidBody* const rigidBody : rigidBodies) {
        if (!rigidBody->simulated()) continue;
        const WorldBody::Role role{rigidBody->isKinematic ? Kind::Kinematic : Kind::Dynamic,
                                   rigidBody->serial()};
        WorldBody* const body = bodyFor(*rigidBody, role, rigidBody->pose);
        if (body && !rigidBody->isKinematic) dynamicBodies.emplace_back(rigidBody, body);
    }
    for (Collider* const collider : colliders) {
        if (collider->simulated()) syncCollider(*collider);
    }
    for (HingeJoint* const joint : joints) {
        if (joint->simulated()) syncHinge(*joint);
    }

    // Hinges go before the bodies that they hold.
    const auto notKept = [](const auto& entry) { return !entry.second.kept; };
    std::erase_if(hinges, notKept);
    std::erase_if(bodies, notKept);
    for (auto& [serial, body] : bodies) body.commit();

    if (leftOut > 0 && !reportedLeftOut) {
        Log::error("The physics world has room for {} colliders and bodies; {} more are left out of it",
                   MOST_BODIES - 1, leftOut);
        reportedLeftOut = true;
    }
}

WorldBody* Simulation::bodyFor(const PhysicsComponent& component, WorldBody::Role role,
                               const WorldPose& pose) {
    auto found = bodies.find(component.serial());
    if (found != bodies.end() && found->second.role != role) {
        removeHingesOf(found->second);
        bodies.erase(found);
        found = bodies.end();
    }
    if (found == bodies.end()) {
        if (!hasRoom()) {
            ++leftOut;
            return nullptr;
        }
        found = bodies.try_emplace(component.serial(), world, role, pose).first;
        found->second.component = component;
    }
    WorldBody& body = found->second;
    body.kept = true;
    body.moveTo(pose);
    return &body;
}

bool Simulation::hasRoom() {
    const auto roomLeft = [this] { return bodies.size() + 1 < MOST_BODIES; };  // the ground holds one place
    if (roomLeft() || removedGone) return roomLeft();
    // Bodies whose components have gone since the last step are otherwise removed only at the end of this
    // one, and a scene that replaces many with as many would leave some out for a step.
    removedGone = true;
    for (auto each = bodies.begin(); each != bodies.end();) {
        const WorldBody& body = each->second;
        if (body.kept || (body.component && body.component->simulated())) {
            ++each;
            continue;
        }
        removeHingesOf(body);
        each = bodies.erase(each);
    }
    return roomLeft();
}

void Simulation::syncCollider(Collider& collider) {
    const Ref<RigidBody> rigidBody = collider.body();
    const Volume volume = collider.volume();
    if (volume.empty() || (rigidBody && !rigidBody->simulated())) return;
    if (rigidBody && !rigidBody->isKinematic && !collider.isTrigger) {
        if (WorldBody* const body = worldBodyOf(rigidBody)) body->addCollider(collider, volume);
        return;
    }

    const WorldBody::Role role{collider.isTrigger ? Kind::Trigger : Kind::Kinematic,
                               rigidBody ? rigidBody->serial() : 0};
    if (WorldBody* const body = bodyFor(collider, role, {volume.center, volume.rotation})) {
        body->addCollider(collider, volume);
    }
}

void Simulation::syncHinge(const HingeJoint& joint) {
    // One whose connected body has gone lets go, instead of holding on to the world.
    const bool neverConnected = joint.connectedBody.lifetime() == Lifetime();
    WorldBody* const own = worldBodyOf(joint.object().get<RigidBody>());
    WorldBody* const other = neverConnected ? &ground : worldBodyOf(joint.connectedBody);
    if (!own || !other || own == other) return;
    if (own->role.kind != Kind::Dynamic && other->role.kind != Kind::Dynamic) return;

    const auto found = hinges.find(joint.serial());
    if (found != hinges.end() && !(found->second.attaches(*own) && found->second.matches(joint, *other))) {
        hinges.erase(found);
    }
    hinges.try_emplace(joint.serial(), world, joint, *own, *other).first->second.kept = true;
}

WorldBody* Simulation::worldBodyOf(const Ref<RigidBody>& rigidBody) {
    if (!rigidBody || !rigidBody->simulated()) return nullptr;
    const auto found = bodies.find(rigidBody->serial());
    return found != bodies.end() ? &found->second : nullptr;  // none when it was left out
}

void Simulation::removeHingesOf(const WorldBody& body) {
    std::erase_if(hinges, [&](const auto& entry) { return entry.second.attaches(body); });
}

void Simulation::step(Vec3 gravity) {
    for (const auto& [rigidBody, body] : dynamicBodies) body->readFrom(*rigidBody, gravity);
    for (auto& [serial, hinge] : hinges) hinge.update();
    world.getSolverInfo().m_restitutionVelocityThreshold = length(gravity) * SHORTEST_BOUNCE;

    const int substeps = substepsNeeded();
    for (int i = 0; i < substeps; ++i) world.substep(Engine::PHYSICS_STEP / substeps);

    // What a sleeping body lay on may have gone.
    contacts.dropSeparated([this](Collider& collider) {
        if (WorldBody* const body = worldBodyOf(collider.body())) body->wake();
    });
    for (const auto& [rigidBody, body] : dynamicBodies) body->writeTo(*rigidBody);
}

int Simulation::substepsNeeded() const {
    if (dynamicBodies.empty()) return 1;
    double fastest = 0;
    for (const auto& [rigidBody, body] : dynamicBodies) fastest = std::max(fastest, body->relativeSpeed());
    const double halfWayInAtMost = std::ceil(2 * fastest * Engine::PHYSICS_STEP);
    return static_cast<int>(std::clamp(halfWayInAtMost, FEWEST_SUBSTEPS, MOST_SUBSTEPS));
}

bool Simulation::mayCollide(const WorldBody& a, const WorldBody& b) const {
    const auto joins = [&](const auto& entry) {
        return entry.second.joins(a.role.bodySerial, b.role.bodySerial);
    };
    return a.role.bodySerial != b.role.bodySerial && std::ranges::none_of(hinges, joins);
}

template <class Visit>
void Simulation::forContactPoints(Visit&& visit) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const WorldBody& a = WorldBody::of(*manifold.getBody0());
        const WorldBody& b = WorldBody::of(*manifold.getBody1());
        if (!mayCollide(a, b)) manifold.clearManifold();
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            btManifoldPoint& point = manifold.getContactPoint(j);
            visit(*a.collider(point.m_index0), *b.collider(point.m_index1), point);
        }
    }
}

void Simulation::mixMaterials() {
    forContactPoints([](const Collider& a, const Collider& b, btManifoldPoint& point) {
        point.m_combinedFriction = (a.friction + b.friction) / 2;
        point.m_combinedRestitution = (a.bounciness + b.bounciness) / 2;
    });
}

void Simulation::recordContacts() {
    forContactPoints([this](Collider& a, Collider& b, const btManifoldPoint& point) {
        const bool pressed = point.getDistance() <= 0 || point.getAppliedImpulse() > 0;
        contacts.add(a, b, {fromBullet(point.getPositionWorldOnB()), fromBullet(point.m_normalWorldOnB)},
                     pressed);
    });
    contacts.endPass();
}
