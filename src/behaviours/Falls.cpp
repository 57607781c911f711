/*
 * Moves falling objects frame by frame, and deletes them when they have outlived their time or,
 * where that is offered, left the screen. One kind works out its own steps from a clock and a
 * capped pull; the other two leave the motion to a RigidBody, on which they set velocities and add
 * forces. Their life times count from different moments: the start, the touch that wakes the body,
 * or the launch. Touch and contact callbacks leave state behind that the next Update_This reads.
 */
#include "behaviours/Falls.h"

#include <algorithm>

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"

namespace {

/// Units a second that a simple fall gains in every second.
constexpr float FALL_ACCELERATION = 300;
/// A pointer that moves more pixels than this in a frame has let go.
constexpr float LONGEST_DRAG_STEP = 40;
// The mouse pulls with an eighth of `dragRate`: the default of 40 becomes 5.
constexpr float MOUSE_DRAG_SHARE = 1.0f / 8;
constexpr float OUTSIDE_MARGIN = 100;

// Multiplies `accelerationRate`: with the default of 200, a tilt of 1 pushes with a force of
// 10000.
constexpr float TILT_FORCE = 50;
/// In pixels a second. Anything faster is another finger, not a flick.
constexpr float FASTEST_FLICK = 60 * 200;
/// A body that is further than this from a surface has left it.
constexpr float CONTACT_REACH = 20;
/// Normals that are fewer degrees apart belong to one surface.
constexpr float SAME_SURFACE_ANGLE = 5;

constexpr float DEPTH_ACCELERATION = 10;

Vec2 screenMiddle() {
    return {screen().width / 2, screen().height / 2};
}

// Looks at the first finger alone, and is false when there is none.
bool isFingerLifting() {
    const std::vector<Touch>& fingers = input().touches();
    return !fingers.empty() && fingers.front().phase == Touch::Phase::Ended;
}

bool hasOutlived(float lifeTime, double startTime) {
    return lifeTime > 0 && since(startTime) > lifeTime;
}

}  // namespace

// ObjectFallSimple

void ObjectFallSimple::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("sleepOnStart", sleepOnStart);
    fields.add("dragRate", dragRate);
    fields.add("accelerationRate", accelerationRate);
    fields.add("lifeTime", lifeTime);
    fields.add("killOutside", killOutside);
    fields.add("spin", spin);
}

void ObjectFallSimple::onStart() {
    startTime = now();
    tapLast = object().xy();
    sleep = sleepOnStart;
}

// This ends the sleep for good, so the pull goes on after the finger has let go.
void ObjectFallSimple::onTouchAction() {
    isDrag = true;
    sleep = false;
}

void ObjectFallSimple::Update_This() {
    // Without a pointer this is the screen's corner, so lifting it counts as a jump.
    const Vec2 pointer = getTouchPointScreen();
    const Vec2 tap = (pointer == NULL_VECTOR2 ? Vec2(0) : pointer) - screenMiddle();
    if (distance(tap, tapLast) > LONGEST_DRAG_STEP) isDrag = false;
    tapLast = tap;

    // Sleep holds back the pull alone. The fall's clock has been running since onStart.
    if (!sleep) updateForce();
    move();
    if ((killOutside && isFarOutside()) || hasOutlived(lifeTime, startTime)) Delete();
}

// Replaces the pull instead of adding to it. The default 200 straight down is cut to (0, -50, 0).
// A zero force keeps the last pull, and an `accelerationRate` of 0 or less rules out dragging too.
void ObjectFallSimple::updateForce() {
    const Vec3 force = isDrag ? dragForce() : fallForce();
    if (accelerationRate <= 0 || force == Vec3(0)) return;
    thisForce = length(force) > forceLimit ? unit(force) * forceLimit : force;
}

// The pull grows with the distance to the pointer. At a rate of 5 and a z of 0, 4 units give 20,
// while 30 units give 150, which updateForce cuts to 50.
Vec3 ObjectFallSimple::dragForce() const {
    const std::vector<Touch>& fingers = input().touches();
    const Vec2 pointer = fingers.empty() ? input().mousePosition() : fingers.back().position;
    const float rate = fingers.empty() ? dragRate * MOUSE_DRAG_SHARE : dragRate;
    return {rate * (pointer - screenMiddle() - object().xy()), object().localPosition().z};
}

// Only the direction of the tilt counts, not its strength.
Vec3 ObjectFallSimple::fallForce() const {
    const Vec2 tilt = input().acceleration();
    if (tilt == Vec2(0)) return {0, -accelerationRate, 0};
    return {unit(tilt) * accelerationRate, object().localPosition().z};
}

// The fall is a speed taken from the whole time since the start, 600 units a second after 2
// seconds, so it needs no running sum. The pull and `thisSpeed` are added as speeds too.
void ObjectFallSimple::move() {
    const Vec2 fall(0, -FALL_ACCELERATION * since(startTime));
    const Vec2 step = (Vec2(thisForce + thisSpeed) + fall) * dt();
    object().moveBy({step, 0});
    if (spin == SpinType::ROTATE) object().rotate(Z_AXIS, thisSpin * dt());
    if (spin == SpinType::FOLLOW) object().setLocalRotation(turnAbout(Z_AXIS, angleOf(step)));
}

// The rectangle is centred on the origin. For an 800 by 600 screen it spans -500 to 500 across and
// -400 to 400 upwards.
bool ObjectFallSimple::isFarOutside() const {
    const Vec2 reach = screenMiddle() + OUTSIDE_MARGIN;
    return !Rect{-reach.x, -reach.y, 2 * reach.x, 2 * reach.y}.contains(object().xy());
}

// ObjectFall

void ObjectFall::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("collisionAudio", collisionAudio);
    fields.add("sleepOnStart", sleepOnStart);
    fields.add("accelerationRate", accelerationRate);
    fields.add("useAccelerometer", useAccelerometer);
    fields.add("lifeTime", lifeTime);
    fields.add("killOutside", killOutside);
}

void ObjectFall::onStart() {
    body = object().get<RigidBody>();
    if (!require(body, "RigidBody")) return;
    if (sleepOnStart) body->sleep();
    body->keepInPlane();
    // followTilt switches the body's gravity off, and needs this to know whether to give it back.
    useGravity = body->useGravity;
}

void ObjectFall::Update_This() {
    if (!body) return;
    forgetDistantContact();
    if (isTouchID(objectId())) {
        followFinger();
    } else {
        if (useAccelerometer) followTilt();
        // The next touch then starts with a frame that only records its position. Otherwise the
        // gap between two touches would pass for a flick.
        lastTouchPos = NULL_VECTOR2;
    }
    // `startTime` stays -1 until a touch wakes a body that `sleepOnStart` put to sleep, so without
    // that flag no life time runs.
    if (killOutside ? isOffScreen() : startTime > 0 && hasOutlived(lifeTime, startTime)) Delete();
}

// Gives the body the finger's own speed in this frame, so a finger that rests holds it still.
void ObjectFall::followFinger() {
    if (sleepOnStart && body->isSleeping()) {
        body->wakeUp();
        startTime = now();
    }
    const Vec2 touchPos = getTouchPointScreen();
    // A lift may be reported a frame after the last move. That is no halt, and must not end the flick.
    if (touchPos == lastTouchPos && isFingerLifting()) return;
    if (lastTouchPos != NULL_VECTOR2 && touchPos != NULL_VECTOR2 && dt() > 0) {
        const Vec3 flick = screenToWorld3({touchPos - lastTouchPos, 0}) / dt();
        // A faster move leaves the velocity as it was. At 60 frames a second the limit is 200
        // pixels a frame.
        if (length(flick) < screenToWorldX(FASTEST_FLICK)) body->setVelocity(flick);
    }
    lastTouchPos = touchPos;
}

// Any tilt takes the place of the body's own gravity, which returns when the tilt reads zero.
void ObjectFall::followTilt() {
    const Vec3 tilt = input().acceleration();
    body->useGravity = useGravity && tilt == Vec3(0);
    body->addForce(Vec3(tilt.x, tilt.y, 0) * accelerationRate * TILT_FORCE);
}

// Judges the object's position, not its outline. Without a main camera nothing counts as off the
// screen.
bool ObjectFall::isOffScreen() const {
    const Ref<Camera> camera = Camera::main();
    const Rect whole{0, 0, screen().size().x, screen().size().y};
    return camera && !whole.contains(camera->worldToScreen(object().position()));
}

// The sound is decided first, because isNewContact compares with the normals of the contact
// before, which are then replaced.
void ObjectFall::onCollisionEnter(const Contact& contact) {
    if (collisionAudio && isNewContact(contact.points)) playAudioClip(collisionAudio);
    collisionNormals.clear();
    for (const ContactPoint& point : contact.points) collisionNormals.push_back(point.normal);
    lastCollisionPoint = object().localPosition();
}

// Measures the movement along each normal, so sliding doesn't end a contact. On a floor with the
// normal (0, 1, 0), a move of (300, 5, 0) keeps it and one of (0, 25, 0) drops it.
void ObjectFall::forgetDistantContact() {
    if (!lastCollisionPoint) return;
    const Vec3 moved = object().localPosition() - *lastCollisionPoint;
    const auto isLeft = [moved](Vec3 normal) { return length(project(moved, normal)) > CONTACT_REACH; };
    if (std::ranges::any_of(collisionNormals, isLeft)) lastCollisionPoint.reset();
}

// Counts pairs of old and new normals that agree. Two points on a floor, before and after, give 4
// pairs for 2 normals, so the contact is an old one. A changed number of points makes it new at
// once.
bool ObjectFall::isNewContact(std::span<const ContactPoint> points) const {
    if (!lastCollisionPoint || collisionNormals.empty() || points.size() != collisionNormals.size())
        return true;
    size_t alike = 0;
    for (const Vec3& normal : collisionNormals) {
        for (const ContactPoint& point : points) {
            if (angleBetween(normal, point.normal) < SAME_SURFACE_ANGLE) ++alike;
        }
    }
    return alike < collisionNormals.size();
}

// ObjectFallZ

void ObjectFallZ::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("scaleVsDeep", scaleVsDeep);
    fields.add("startSpeed", startSpeed);
    fields.add("startRotationMin", startRotationMin);
    fields.add("startRotationMax", startRotationMax);
    fields.add("sleepOnStart", sleepOnStart);
    fields.add("lifeTime", lifeTime);
}

void ObjectFallZ::onTapAction() {
    if (!started) init();
}

// `started` is set only after both parts are found, so a failed launch can be tried again.
void ObjectFallZ::init() {
    const Ref<RigidBody> body = object().get<RigidBody>();
    const Ref<Collider> collider = object().get<Collider>();
    if (!require(body, "RigidBody") || !require(collider, "Collider")) return;
    collider->friction = 1;
    collider->bounciness = 1;
    startZ = object().position().z;
    body->setVelocity(startSpeed);
    body->setAngularVelocity(Z_AXIS * dice().between(startRotationMin, startRotationMax));
    started = true;
    startTime = now();
}

void ObjectFallZ::Update_This() {
    const Ref<RigidBody> body = object().get<RigidBody>();
    if (!require(body, "RigidBody")) return;
    // The sleep is renewed in every update until the tap, since a collision could wake the body.
    if (!started) sleepOnStart ? body->sleep() : init();
    if (started) recede(*body);
}

void ObjectFallZ::recede(RigidBody& body) {
    // The factor of mass makes heavy and light bodies gain speed alike.
    body.addForce(Z_AXIS * body.mass * DEPTH_ACCELERATION);
    const float depth = std::abs(object().position().z - startZ);
    // Replaces whatever scale the object had. With `scaleVsDeep` at 1, a depth of 1 gives a half
    // and a depth of 3 a quarter.
    object().setLocalScale(Vec3(divideOr(1, depth * scaleVsDeep + 1, 1)));
    if (hasOutlived(lifeTime, startTime)) Delete();
}
