/*
 * Keeps a Bullet body in step with game state around each physics step. `moveTo` and `commit`
 * place it and set `moved`, which `readFrom` uses to decide on waking it, and `writeTo` carries
 * the result back. `transform` follows `pose`, while Bullet holds the frame of the centre of mass,
 * so the offset is added on the way in and taken off on the way out.
 */
#include "platform/physics/bullet/WorldBody.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/physics/bullet/Convert.h"

namespace {

using Kind = WorldBody::Role::Kind;

// Collision groups: scenery meets only what belongs to a body.
constexpr int SCENERY = 1;
constexpr int OF_A_BODY = 2;

// Bullet takes a mass of zero for a static body, so a dynamic one never goes below this.
constexpr double LEAST_MASS = 1e-6;
/// A body rests below these speeds: its own half thicknesses, and radians, in a second.
constexpr double RESTING_SPEED = 0.02;
constexpr double RESTING_SPIN = 0.02;

btVector3 freedomOf(Axes frozen) {
    return btVector3(!frozen.x, !frozen.y, !frozen.z);
}

// Dividing can't reverse the motion, however large the drag: with a step of 0.02 s, a drag of 50
// halves the velocity.
btVector3 slowed(Vec3 velocity, float drag) {
    return toBullet(velocity) / (1 + std::max(drag, 0.f) * Engine::PHYSICS_STEP);
}

}  // namespace

WorldBody::WorldBody(btDiscreteDynamicsWorld& world, Role role, const WorldPose& pose)
    : role(role), world(world), pose(pose), transform(toBullet(pose)), movedAt(now()) {
    bullet.setUserPointer(this);
    // `readFrom` applies gravity as a force instead, which lets each body have its own.
    bullet.setFlags(BT_DISABLE_WORLD_GRAVITY);
    bullet.setCenterOfMassTransform(transform);
    if (role.kind == Kind::Dynamic) {
        // The mass must be above zero before the body is added, or Bullet files it as static;
        // `readFrom` sets the real one.
        bullet.setMassProps(1, {1, 1, 1});
    } else {
        const int response = role.kind == Kind::Trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
        bullet.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                 btCollisionObject::CF_KINEMATIC_OBJECT | response);
    }
    if (role.bodySerial != 0) {
        world.addRigidBody(&bullet, OF_A_BODY, OF_A_BODY | SCENERY);
    } else {
        world.addRigidBody(&bullet, SCENERY, OF_A_BODY);
    }
}

WorldBody::~WorldBody() {
    world.removeRigidBody(&bullet);
}

void WorldBody::moveTo(const WorldPose& to) {
    moved = to.position != pose.position || to.rotation != pose.rotation;
    // Runs before `transform` is overwritten, since it measures from the old place to the new, and
    // also without a move, so that the speed falls back to zero.
    if (role.kind == Kind::Kinematic) takeVelocityOfMove(toBullet(to));
    if (!moved) return;
    pose = to;
    transform = toBullet(to);
}

void WorldBody::takeVelocityOfMove(const btTransform& to) {
    if (now() == movedAt) return;  // the second step of a frame keeps the speed of the first
    btVector3 velocity{0, 0, 0};
    btVector3 spin{0, 0, 0};
    // A leap further than its own size is no motion that should fling what it lands on.
    if (moved && transform.getOrigin().distance(to.getOrigin()) < shape.btShape().getAngularMotionDisc()) {
        btTransformUtil::calculateVelocity(transform, to, now() - movedAt, velocity, spin);
    }
    movedAt = now();
    bullet.setLinearVelocity(velocity);
    bullet.setAngularVelocity(spin);
    // Bullet wakes whatever touches a kinematic thing that is awake.
    bullet.forceActivationState(moved ? ACTIVE_TAG : ISLAND_SLEEPING);
}

void WorldBody::commit() {
    const bool reshaped = shape.commit();
    if (reshaped) {
        // Bullet's cached contacts for these pairs were worked out for the old shape.
        world.getPairCache()->cleanProxyFromPairs(bullet.getBroadphaseHandle(), world.getDispatcher());
    }
    // A new shape may shift the centre of mass though the pose stands still.
    moved = moved || reshaped;
    if (!moved) return;
    bullet.setCenterOfMassTransform(transform *
                                    btTransform(btQuaternion::getIdentity(), shape.centerOfMass()));
    world.updateSingleAabb(&bullet);
}

void WorldBody::readFrom(RigidBody& body, Vec3 gravity) {
    const double mass = std::max<double>(body.mass, LEAST_MASS);
    // Inertia for a mass of 1, scaled below: without thickness, a reach of 3 gives 9 / 3 = 3, and
    // a mass of 2 makes it 6.
    const btVector3 inertia =
        shape.thinnestHalf() > 0 ? shape.inertia() : btVector3(1, 1, 1) * (reach * reach / 3);
    bullet.setMassProps(mass, inertia * mass);
    bullet.updateInertiaTensor();
    bullet.setLinearFactor(freedomOf(body.freezePosition));
    bullet.setAngularFactor(freedomOf(body.freezeRotation));
    // Bullet applies the factors to forces but not to velocities set directly, so frozen axes are
    // cleared here. The factors must be set before the forces below.
    bullet.setLinearVelocity(slowed(body.linear, body.drag) * bullet.getLinearFactor());
    bullet.setAngularVelocity(slowed(body.angular, body.angularDrag) * bullet.getAngularFactor());
    bullet.setSleepingThresholds(std::max(shape.thinnestHalf(), reach) * RESTING_SPEED, RESTING_SPIN);

    if (!body.useGravity) gravity = Vec3(0);
    bullet.clearForces();
    // An impulse acts within one step, so it becomes a force: 6 over 0.02 s is 300.
    bullet.applyCentralForce(toBullet(gravity) * mass + toBullet(body.impulse) / Engine::PHYSICS_STEP);
    bullet.applyTorque(toBullet(body.angularImpulse) / Engine::PHYSICS_STEP);

    if (body.asleep) {
        bullet.forceActivationState(ISLAND_SLEEPING);
    } else if (body.wokenSinceStep) {
        bullet.activate();
    }
    // Comes after the sleep state is set, so that it can override it. Switching `useGravity`
    // counts as a change too, since gravity was zeroed above.
    if (moved || gravity != lastGravity) wake();
    lastGravity = gravity;
}

void WorldBody::writeTo(RigidBody& body) {
    const bool sleeps = bullet.getActivationState() == ISLAND_SLEEPING;
    // `body.asleep` still holds the state from before the step here, so it must be read before it
    // is overwritten below.
    sleptByItself = sleeps && (sleptByItself || !body.asleep);
    // A body that slept throughout keeps its exact pose; rounding on the way through Bullet would
    // look like a move to `moveTo`.
    if (!sleeps || !body.asleep) {
        transform =
            bullet.getWorldTransform() * btTransform(btQuaternion::getIdentity(), -shape.centerOfMass());
        pose = fromBullet(transform);
    }
    body.previousPose = std::exchange(body.pose, pose);
    body.linear = fromBullet(bullet.getLinearVelocity());
    body.angular = fromBullet(bullet.getAngularVelocity());
    // Spent in this step; left in place, they would push again in the next.
    body.impulse = body.angularImpulse = Vec3(0);
    body.asleep = sleeps;
    body.wokenSinceStep = false;
}

btTransform WorldBody::fromCenterOfMass(const btTransform& frame) const {
    // Only the origin shifts, since both spaces share their axes: (0, 1, 0) with the centre of
    // mass at (0, 0.5, 0) becomes (0, 0.5, 0).
    return btTransform(frame.getBasis(), frame.getOrigin() - shape.centerOfMass());
}

double WorldBody::relativeSpeed() const {
    return shape.thinnestHalf() > 0 ? bullet.getLinearVelocity().length() / shape.thinnestHalf() : 0;
}

void WorldBody::wake() {
    if (sleptByItself) bullet.activate();
}
