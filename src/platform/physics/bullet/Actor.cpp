/*
 * Ties one Bullet rigid body to the game's side, from joining the world to leaving it. `placeAt`
 * notes a new stance, `settle` brings shape and transform up to date, and `readFrom` hands over
 * the settings and motion of a `RigidBody`; after the simulation, `writeTo` brings the results
 * back. That order matters, because `moved` is set by the first, widened by the second and read by
 * the third.
 */
#include "platform/physics/bullet/Actor.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/physics/bullet/Convert.h"

namespace {

using Kind = Actor::Role::Kind;

// Bullet lets two things meet only if each one's mask holds the other's group. Scenery's mask
// holds bodies alone, so scenery never meets scenery.
constexpr int SCENERY = 1;
constexpr int OF_A_BODY = 2;

// Bullet takes a mass of 0 for a static thing, so a mass of zero or less is raised to this.
constexpr double LEAST_MASS = 1e-6;
/// A body rests below these speeds: its own half thicknesses, and radians, in a second.
constexpr double RESTING_HASTE = 0.02;
constexpr double RESTING_SPIN = 0.02;

btVector3 freedomOf(Axes frozen) {
    return btVector3(!frozen.x, !frozen.y, !frozen.z);
}

// Dividing, unlike subtracting a share, can't turn the velocity round, however large the drag.
// With a step of 0.02, a drag of 50 would halve it. Negative drag counts as none.
btVector3 slowed(Vec3 velocity, float drag) {
    return toBullet(velocity) / (1 + std::max(drag, 0.f) * Engine::PHYSICS_STEP);
}

}  // namespace

Actor::Actor(btDiscreteDynamicsWorld& world, Role role, const Stance& stance)
    : role(role), world(world), lastStance(stance), origin(toBullet(stance)), placedAt(now()) {
    bullet.setUserPointer(this);
    // Bullet would otherwise give the body the world's gravity, on top of the force that
    // `readFrom` applies for each body.
    bullet.setFlags(BT_DISABLE_WORLD_GRAVITY);
    bullet.setCenterOfMassTransform(origin);
    if (role.kind == Kind::Free) {
        // A mass above zero makes the body dynamic when it joins the world. `readFrom` puts in the
        // real values.
        bullet.setMassProps(1, {1, 1, 1});
    } else {
        const int response = role.kind == Kind::Trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
        bullet.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                 btCollisionObject::CF_KINEMATIC_OBJECT | response);
    }
    if (role.body != 0) {
        world.addRigidBody(&bullet, OF_A_BODY, OF_A_BODY | SCENERY);
    } else {
        world.addRigidBody(&bullet, SCENERY, OF_A_BODY);
    }
}

// The world keeps a bare pointer to `bullet`, so it must outlive the actor.
Actor::~Actor() {
    world.removeRigidBody(&bullet);
}

void Actor::placeAt(const Stance& stance) {
    moved = stance.position != lastStance.position || stance.rotation != lastStance.rotation;
    // Runs for an actor that hasn't moved too, so that its speed falls back to zero, and before
    // `origin` is overwritten, since the speed is measured from there.
    if (role.kind == Kind::Placed) takeSpeedOfMove(toBullet(stance));
    if (!moved) return;
    lastStance = stance;
    origin = toBullet(stance);
}

void Actor::takeSpeedOfMove(const btTransform& to) {
    if (now() == placedAt) return;  // the second step of a frame keeps the speed of the first
    btVector3 velocity{0, 0, 0};
    btVector3 spin{0, 0, 0};
    // A leap further than its own size is no motion that should fling what it lands on.
    if (moved && origin.getOrigin().distance(to.getOrigin()) < figure.shape().getAngularMotionDisc()) {
        // A move of 0.5 in 0.02 seconds gives a speed of 25, which Bullet passes on to what the
        // actor touches.
        btTransformUtil::calculateVelocity(origin, to, now() - placedAt, velocity, spin);
    }
    placedAt = now();
    bullet.setLinearVelocity(velocity);
    bullet.setAngularVelocity(spin);
    // Bullet wakes whatever touches a kinematic thing that is awake.
    bullet.forceActivationState(moved ? ACTIVE_TAG : ISLAND_SLEEPING);
}

void Actor::settle() {
    const bool reshaped = figure.settle();
    if (reshaped) {
        // The pairs still hold collision data made for the old shape. Cleaning them makes Bullet
        // build it anew.
        world.getPairCache()->cleanProxyFromPairs(bullet.getBroadphaseHandle(), world.getDispatcher());
    }
    moved = moved || reshaped;
    if (!moved) return;
    // Bullet's transform sits at the center of mass, `origin` at the object. Unturned at (5, 0, 0)
    // with a center of mass of (0, 2, 0), the body goes to (5, 2, 0).
    bullet.setCenterOfMassTransform(origin * btTransform(btQuaternion::getIdentity(), figure.centerOfMass()));
    world.updateSingleAabb(&bullet);
}

void Actor::readFrom(RigidBody& body, Vec3 gravity) {
    const double mass = std::max<double>(body.mass, LEAST_MASS);
    // A figure without thickness gets a stand-by inertia, equal about all axes: a `reach` of 3
    // gives 3 for each unit of mass.
    const btVector3 inertia =
        figure.thinnest() > 0 ? figure.inertia() : btVector3(1, 1, 1) * (reach * reach / 3);
    bullet.setMassProps(mass, inertia * mass);
    // `setMassProps` changes only the local inertia; the one in world axes, which torques use, has
    // to follow.
    bullet.updateInertiaTensor();
    bullet.setLinearFactor(freedomOf(body.freezePosition));
    bullet.setAngularFactor(freedomOf(body.freezeRotation));
    // The factors are 0 on frozen axes, so speed left there from before the freeze is wiped out.
    bullet.setLinearVelocity(slowed(body.linear, body.drag) * bullet.getLinearFactor());
    bullet.setAngularVelocity(slowed(body.angular, body.angularDrag) * bullet.getAngularFactor());
    bullet.setSleepingThresholds(std::max(figure.thinnest(), reach) * RESTING_HASTE, RESTING_SPIN);

    if (!body.useGravity) gravity = Vec3(0);
    bullet.clearForces();
    // Gravity is scaled by mass so that all masses fall alike. Bullet multiplies forces by the
    // step's time, so the impulse is divided by it first: 2 over a step of 0.02 becomes a force of
    // 100.
    bullet.applyCentralForce(toBullet(gravity) * mass + toBullet(body.impulse) / Engine::PHYSICS_STEP);
    bullet.applyTorque(toBullet(body.angularImpulse) / Engine::PHYSICS_STEP);

    if (body.asleep) {
        bullet.forceActivationState(ISLAND_SLEEPING);
    } else if (body.roused) {
        bullet.activate();
    }
    // A body at rest may have lost its support or its balance, which Bullet wouldn't notice while
    // it sleeps.
    if (moved || gravity != lastGravity) disturb();
    lastGravity = gravity;
}

void Actor::writeTo(RigidBody& body) {
    const bool sleeps = bullet.getActivationState() == ISLAND_SLEEPING;
    // True for a body that fell asleep during a step, and kept until it wakes. One that game code
    // put to sleep stays false, so `disturb` leaves it alone.
    dozedOff = sleeps && (dozedOff || !body.asleep);
    // A body that slept through the step keeps its exact stance. Working it out again could round
    // it a little and look like a move.
    if (!sleeps || !body.asleep) {
        origin =
            bullet.getWorldTransform() * btTransform(btQuaternion::getIdentity(), -figure.centerOfMass());
        lastStance = fromBullet(origin);
    }
    // The old stance moves to `formerStance` as the new one takes its place.
    body.formerStance = std::exchange(body.stance, lastStance);
    body.linear = fromBullet(bullet.getLinearVelocity());
    body.angular = fromBullet(bullet.getAngularVelocity());
    body.impulse = body.angularImpulse = Vec3(0);
    body.asleep = sleeps;
    body.roused = false;
}

// Bullet's joints measure frames from the center of mass: a frame at (1, 0, 0) with that center at
// (0.25, 0, 0) becomes (0.75, 0, 0). The axes stay, as both spaces are turned alike.
btTransform Actor::fromCenterOfMass(const btTransform& frame) const {
    return btTransform(frame.getBasis(), frame.getOrigin() - figure.centerOfMass());
}

// Speed in half thicknesses a second: 10 at a thinnest of 0.5 gives 20. A figure without thickness
// gives 0 instead of a division by zero.
double Actor::haste() const {
    return figure.thinnest() > 0 ? bullet.getLinearVelocity().length() / figure.thinnest() : 0;
}

void Actor::disturb() {
    if (dozedOff) bullet.activate();
}
