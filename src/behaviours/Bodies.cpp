/*
 * Drives rigid bodies in three ways. The steered object turns a tilt, or a drag when the tilt
 * reads zero, into a velocity that it sets outright on each update; its facing, size, animation
 * speed and off-screen check then follow from that velocity and the new position. The chain is
 * built once, at creation: links are cloned downwards, each a child of the one above and hinged to
 * it, and the object's last child is hung on the end. The collider component just passes contacts
 * on to a callback.
 */
#include "behaviours/Bodies.h"

#include <algorithm>
#include <utility>

#include "behaviours/AnimationPlayers.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Callback.h"
#include "platform/content/Content.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/HingeJoint.h"
#include "sprites/QuadSprite.h"

namespace {

// True for a start from rest or a reversal, not for a stop: 0 to 3 and 3 to -1 count, 3 to 0 does
// not.
bool setsOffOrTurns(float before, float after) {
    return (before <= 0 && after > 0) || (before >= 0 && after < 0);
}

float heightOf(const Object& link) {
    const Ref<QuadSprite> sprite = link.get<QuadSprite>();
    return sprite ? sprite->size.y : link.localScale().y;
}

}  // namespace

// ObjectAccelerated

void ObjectAccelerated::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("audioMove", audioMove);
    fields.add("loopAudioMove", loopAudioMove);
    fields.add("messageToStart", messageToStart);
    fields.add("startOnAwake", startOnAwake);
    fields.add("maxVelocity", maxVelocity);
    fields.add("onOutOfScreenMessage", onOutOfScreenMessage);
    fields.add("yFrom", yFrom);
    fields.add("yTo", yTo);
    fields.add("scaleFrom", scaleFrom);
    fields.add("scaleTo", scaleTo);
    fields.add("syncAnimation", syncAnimation);
    fields.add("flipToDirection", flipToDirection);
    fields.add("precision", precision);
}

void ObjectAccelerated::onStart() {
    body = object().get<RigidBody>();
    if (!require(body, "RigidBody")) return;
    if (startOnAwake) started = true;
    // updateScale drops the sign of the scale, so the side the object faced at the start is kept
    // here.
    startDirX = signOf(object().localScale().x);
    if (syncAnimation) {
        anim = object().getOrAdd<ObjectAnimator>();
        animSpeed = anim->getSpeed() * anim->speedRate;
        anim->startPlay();
    }
    accelerationBase = input().acceleration();
    // Until the object is started nothing rewrites its velocity, so gravity would make it fall
    // while it waits.
    body->useGravity = false;
    // Level, and tilted forward no more than at rest: an object that waits for its message must not drift.
    Accelerate({0, accelerationBase.y, 0});
}

void ObjectAccelerated::CatchMessage(std::string_view message) {
    if (message == messageToStart) started = true;
}

void ObjectAccelerated::Update_This() {
    if (!started || !body) return;
    const Vec3 tilt = input().acceleration();
    // A reading of exactly zero is taken to mean that there is no sensor.
    Accelerate(tilt == Vec3(0) ? tiltByTouch() : tilt);
    // Accelerate may send the off-screen message, and the answer to it may delete this component
    // or the body.
    if (alive() && body) playMoveSound();
}

// Measures the drag from where the touch began, in halves of the screen: 200 to the right on a
// screen 800 wide gives 0.5 before the conversion to world units. The first frame of a touch only
// stores its point, and a frame without touch clears it for the next one.
Vec3 ObjectAccelerated::tiltByTouch() {
    const Vec2 point = getTouchPointScreen();
    if (point == NULL_VECTOR2 || lastTouchPoint == NULL_VECTOR2) {
        lastTouchPoint = point;
        return Vec3(0);
    }
    return screenToWorld3({(point - lastTouchPoint) / (screen().size() / 2.0f), 0});
}

void ObjectAccelerated::Accelerate(Vec3 a) {
    const Vec2 velocity = velocityAt(a);
    body->setVelocity({velocity, 0});
    // At a standstill the last direction is kept, so the object does not turn round when it stops.
    if (velocity.x != 0) currDir = velocity.x > 0 ? 1 : -1;
    updateScale();
    if (anim && maxVelocity != Vec2(0)) anim->setSpeed(animSpeed * length(velocity) / length(maxVelocity));
    checkOutOfScreen();
}

// Measures the forward tilt from the resting one. The range is the shorter way from rest to 1 or
// -1, so equal tilts either way give equal speeds. With rest at -0.6 the range is 0.4, and a tilt
// of -0.4 gives 0.2 / 0.4, half of `maxVelocity.y`. Only this axis is clamped.
Vec2 ObjectAccelerated::velocityAt(Vec3 tilt) const {
    const float rest = accelerationBase.y;
    const float range = std::min(std::abs(1 - rest), std::abs(-1 - rest));
    Vec2 share(tilt.x, std::clamp(divideOr(tilt.y - rest, range), -1.0f, 1.0f));
    if (std::abs(share.x) < precision.x) share.x = 0;
    if (std::abs(share.y) < precision.y) share.y = 0;
    return share * maxVelocity;
}

void ObjectAccelerated::updateScale() {
    Vec3 scale = object().localScale();
    // The sign set by the last call must go, or it would be multiplied in again below.
    scale.x = std::abs(scale.x);
    if (yFrom != yTo) {
        // The share is not clamped, so the size goes on changing beyond `yFrom` and `yTo`. With
        // heights -384 and 384 and scales 1 and 0.5, y = 0 gives 0.75.
        const float share = (object().localPosition().y - yFrom) / (yTo - yFrom);
        scale = Vec3(glm::mix(scaleFrom, scaleTo, share));
    }
    scale.x *= flipToDirection ? startDirX * static_cast<float>(currDir) : startDirX;
    object().setLocalScale(scale);
}

void ObjectAccelerated::checkOutOfScreen() {
    const Vec2 beyond = abs(object().localXY()) - screen().size() / 2.0f * getRate();
    if (outOfScreen || (beyond.x <= 0 && beyond.y <= 0)) return;
    outOfScreen = true;
    SendMessage(onOutOfScreenMessage);
}

void ObjectAccelerated::playMoveSound() {
    const Vec3 speed = body->velocity();
    // Stored before the early return, so that a turn made while a sound is playing is not reported
    // late.
    const Vec3 before = std::exchange(lastRigidSpeed, speed);
    const bool turned = setsOffOrTurns(before.x, speed.x) || setsOffOrTurns(before.y, speed.y);
    if (audioMove.empty() || isSounding(object())) return;
    if (loopAudioMove || turned) playAudioClip(audioMoveRandom.pick(audioMove));
}

// ObjectChains

void ObjectChains::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("chainsNumber", chainsNumber);
    fields.add("chainMass", chainMass);
    fields.add("chainDistance", chainDistance);
    fields.add("chainName1", chainName1);
    fields.add("chainName2", chainName2);
}

void ObjectChains::onCreate() {
    // Must come before the links are added, since the first of them becomes a child of this object
    // too.
    coreObject = object().child(object().childCount() - 1);
    if (!require(coreObject, "a child to hang") || !require(chainsNumber > 0, "chainsNumber")) return;
    Log::debug("{}", coreObject->path());

    const Ref<Object> evenLink = content().findTemplate(chainName1);
    // A chain of one link needs no second template.
    const Ref<Object> oddLink = chainsNumber > 1 ? content().findTemplate(chainName2) : evenLink;
    if (!require(evenLink, chainName1) || !require(oddLink, chainName2)) return;

    chainLast = object();
    for (int i = 0; i < chainsNumber; ++i) addLink(i % 2 == 0 ? *evenLink : *oddLink);
    hangCore();
}

// Hangs one link below `chainLast` and joins it to the hinge there. The hinge added to the new
// link stays open until the next call, or hangCore for the last link, gives it a body to hold.
void ObjectChains::addLink(Object& prototype) {
    Object& link = prototype.clone(chainLast->position() - Y_AXIS * chainDistance, chainLast->rotation());
    link.setParent(chainLast);
    link.getOrAdd<HingeJoint>();
    RigidBody& body = makeSwing(link);
    // The first link holds all the others: it only turns.
    if (chains.empty()) body.freezePosition = {.x = true, .y = true, .z = true};

    // For the first link this is the object itself, which may have no hinge.
    if (const Ref<HingeJoint> above = chainLast->get<HingeJoint>()) {
        above->connectedBody = body;
        // The link is already a child of the one above, so its local position is the offset the
        // anchor needs.
        above->anchor = link.localPosition();
        above->axis = Z_AXIS;
    }
    chainLast = link;
    chains.push_back(link);
}

void ObjectChains::hangCore() {
    coreObject->setPosition(chainLast->position() - Y_AXIS * heightOf(*chainLast));
    // A body the child already has keeps its own mass and settings.
    const Ref<RigidBody> ownBody = coreObject->get<RigidBody>();
    chainLast->get<HingeJoint>()->connectedBody = ownBody ? *ownBody : makeSwing(*coreObject);
}

RigidBody& ObjectChains::makeSwing(Object& part) const {
    auto& body = part.getOrAdd<RigidBody>();
    body.keepInPlane();
    body.mass = chainMass;
    body.useGravity = true;
    return body;
}

// ObjectCollider

void ObjectCollider::onCollisionEnter(const Contact& contact) {
    Object& other = contact.other.object();
    Log::debug("{}", other.name);
    if (!frozen) callIfSet(onCollision, other);
}
