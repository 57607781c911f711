/*
 * Moves objects by tweens whose ends call back to their owner, which settles its state and may set
 * off the next move. ObjectMoveTo goes out from a stored base and is put back there when it is
 * done; the generator spreads such movers over its area, each with a copy of its plan. The menu
 * goes between its base and an offset from it. The traveler makes one trip after another to random
 * places around its start.
 */
#include "behaviours/Trips.h"

#include <algorithm>
#include <cmath>

#include "behaviours/RandomPoints.h"
#include "platform/animation/Animation.h"
#include "platform/device/Screen.h"
#include "platform/tween/Tween.h"

namespace {

/// Within this distance an object counts as standing at its base.
constexpr float BASE_RADIUS = 10;
/// Scaling ends a little before the move, whose end resets the scale.
constexpr float SCALING_SHARE = 0.95f;

}  // namespace

void TripPlan::describePlan(Fields& fields) {
    fields.add("startOnAwake", startOnAwake);
    fields.add("messageToStart", messageToStart);
    fields.add("messageToReset", messageToReset);
    fields.add("moveVector", moveVector);
    fields.add("scaleTo", scaleTo);
    fields.add("loop", loop);
    fields.add("startPhase", startPhase);
}

void ObjectMoveTo::describe(Fields& fields) {
    TouchObject::describe(fields);
    describePlan(fields);
    fields.add("messageToPause", messageToPause);
    fields.add("moveTime", moveTime);
    fields.add("onCompleteMessage", onCompleteMessage);
    fields.add("onLoopMessage", onLoopMessage);
    fields.operation("MovePause", [this] { MovePause(); });
    fields.operation("MoveUnpause", [this] { MoveUnpause(); });
}

void ObjectMoveTo::onStart() {
    needBase();
    if (startOnAwake) activateOnTap();
}

void ObjectMoveTo::needBase() {
    // The rest runs only while no base is held. Later calls, which may come in the middle of a
    // move, thus don't mistake the present place for the base.
    if (std::exchange(hasBase, true)) return;
    basePos = object().localPosition();
    baseScale = object().localScale();
    // A phase outside 0 to 1 is replaced by a random one. The object is then shifted along the
    // way: 0.25 of a moveVector of (200, 0, 0) puts it 50 to the right of its base.
    if (startPhase < 0 || startPhase > 1) startPhase = dice().between(0, 1);
    object().setLocalPosition(basePos + moveVector * startPhase);
}

void ObjectMoveTo::onTapAction() {
    // Without a vector there is nowhere to go, and its length is the divisor for the travel time
    // below.
    if (activated || moveVector == Vec3(0)) return;
    needBase();
    activated = true;
    const Vec3 here = object().localPosition();
    // Without loop, an object that stands off its base, for example through its startPhase, heads
    // home instead of outward.
    const bool goesHome = !loop && distance(here, basePos) > BASE_RADIUS;
    const Vec3 target = goesHome ? basePos : basePos + moveVector;
    // The time shrinks with the distance, which keeps the speed even. With a vector 200 long and a
    // moveTime of 4, a looping object that is 50 along has 150 to go and takes 3 seconds.
    Go(target, baseScale * scaleTo, moveTime * divideOr(distance(here, target), length(moveVector)));
}

void ObjectMoveTo::Go(Vec3 position, Vec3 scale, float seconds) {
    needBase();
    movePaused = false;
    Tween::scaleTo(object(), scale, SCALING_SHARE * seconds).ease(Ease::Linear);
    Tween::moveLocalTo(object(), position, seconds).ease(Ease::Linear).then(*this, [this] { onComplete(); });
}

void ObjectMoveTo::onComplete() {
    // Cleared before the loop goes on, because onTapAction refuses to start while it is set. The
    // base is restored first as well, so each further round covers the whole vector.
    activated = false;
    object().setLocalPosition(basePos);
    object().setLocalScale(baseScale);
    if (loop) activateOnTap();
    if (alive()) SendMessage(loop ? onLoopMessage : onCompleteMessage);
}

void ObjectMoveTo::CatchMessage(std::string_view message) {
    if (message == messageToStart) {
        // One message both starts and resumes: an idle object sets off, a paused one goes on, and
        // one that is moving ignores it.
        if (!activated) {
            activateOnTap();
        } else if (movePaused) {
            MoveUnpause();
        }
    }
    if (message == messageToReset) {
        needBase();
        // Going through Go means that the reset ends in onComplete as well, which clears
        // activated, starts a loop afresh and sends the message.
        Go(basePos, baseScale, 0);
    }
    if (message == messageToPause) MovePause();
}

void ObjectMoveTo::MovePause() {
    movePaused = true;
    Tween::pause(object());
}

void ObjectMoveTo::MoveUnpause() {
    movePaused = false;
    Tween::resume(object());
}

void ObjectMoveTo::onFreeze() {
    Tween::pause(object());
}

void ObjectMoveTo::onUnfreeze() {
    Tween::resume(object());
}

void ObjectMoveToGenerator::describe(Fields& fields) {
    ObjBase::describe(fields);
    describePlan(fields);
    fields.add("range", range);
    fields.add("number", number);
    fields.add("moveTimeMin", moveTimeMin);
    fields.add("moveTimeMax", moveTimeMax);
    fields.operation("startMove", [this] { startMove(); });
}

void ObjectMoveToGenerator::onCreate() {
    if (startOnAwake) startMove();
}

void ObjectMoveToGenerator::CatchMessage(std::string_view message) {
    if (message == messageToStart && !started) startMove();
}

void ObjectMoveToGenerator::startMove() {
    started = true;
    const int total = std::max(number, object().childCount());
    for (int i = 0; i < total; ++i) {
        // The present children come first, and copies make up the rest: with 3 children and a
        // number of 5, two are added. More children than number are all used.
        const Ref<Object> item = i < object().childCount() ? object().child(i) : getRandomClone();
        if (!item) return;
        item->setLocalPosition(randomPointWithin(range));
        auto& trip = item->getOrAdd<ObjectMoveTo>();
        // The cast limits the copy to the shared plan, so the trip's own fields stay. A startPhase
        // outside 0 to 1 is copied as it is, and each trip then draws its own.
        static_cast<TripPlan&>(trip) = *this;
        trip.moveTime = dice().between(moveTimeMin, moveTimeMax);
        // A child that already had a trip may hold a base from before it was placed here, so the
        // base has to be taken anew.
        trip.forgetBase();
    }
}

Ref<Object> ObjectMoveToGenerator::getRandomClone() {
    const Ref<Object> original = object().child(dice().below(0, object().childCount()));
    if (!require(original, "a child to copy")) return nullptr;
    Object& copy = original->clone(object().position(), object().rotation(), object());
    RedrawSprite(copy);
    return copy;
}

void ObjectMovingMenu::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("audioFront", audioFront);
    fields.add("audioBack", audioBack);
    fields.add("moveTo", moveTo);
    fields.add("moveTime", moveTime);
    fields.add("onMoveToMessage", onMoveToMessage);
    fields.add("onMoveBackMessage", onMoveBackMessage);
    fields.add("startOnAwake", startOnAwake);
    fields.add("messageToStart", messageToStart);
    fields.add("messageToFront", messageToFront);
    fields.add("messageToBack", messageToBack);
    fields.operation("moveFront", [this] { moveFront(); });
    fields.operation("moveBack", [this] { moveBack(); });
}

void ObjectMovingMenu::onStart() {
    Init();
    // Called for its effect alone: it fixes the base before the first move changes the position.
    base();
    if (startOnAwake) moveFront();
}

Vec3 ObjectMovingMenu::base() {
    if (!basePos) basePos = object().localPosition();
    return *basePos;
}

void ObjectMovingMenu::CatchMessage(std::string_view message) {
    if (message == messageToStart) activateOnTap();
    if (message == messageToFront) moveFront();
    if (message == messageToBack) moveBack();
}

void ObjectMovingMenu::moveFront() {
    dir = 1;
    // The target is counted from the base and not from the present place, so turning round halfway
    // adds no drift.
    MoveTo(base() + moveTo, [this] { onMoveTo(); });
    playAudio(audioFront);
}

void ObjectMovingMenu::moveBack() {
    dir = -1;
    MoveTo(base(), [this] { onMoveBack(); });
    playAudio(audioBack);
}

void ObjectMovingMenu::MoveTo(Vec3 pos, std::function<void()> onCompleteAction) {
    Tween::moveLocalTo(object(), pos, moveTime).then(*this, std::move(onCompleteAction));
}

void ObjectMovingMenu::onMoveBack() {
    dir = 0;
    SendMessage(onMoveBackMessage);
}

void ObjectTraveler::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("travelSize", travelSize);
    fields.add("travelSpeed", travelSpeed);
    fields.add("travelPause", travelPause);
    fields.add("pauseAnimationRate", pauseAnimationRate);
    fields.add("goAnimationRate", goAnimationRate);
    fields.add("startOnAwake", startOnAwake);
    fields.add("rotateToGo", rotateToGo);
}

void ObjectTraveler::onStart() {
    // Angle, place and animation speed are read before the first trip, since later turns, moves
    // and rates are all worked out from these starting values.
    startA = getAngle();
    startPos = object().localPosition();
    animSpeed = getSpeed();
    if (travelSize == Vec2(0)) travelSize = screen().size() * getRate();
    startOnAwake ? goTo(getRandomPos()) : setPosition(getRandomPos());
}

void ObjectTraveler::onTapAction() {
    if (!isTraveling) goTo(getRandomPos());
}

void ObjectTraveler::Update_This() {
    if (travelPause >= 0 && !isTraveling) {
        // Before the first trip has ended there is no stop time, so the pause counts from the
        // first update that finds the object standing. A negative travelPause leaves further trips
        // to taps.
        if (!stopTime) stopTime = now();
        if (since(*stopTime) >= travelPause) goTo(getRandomPos());
    }
    keepAnimating();
}

void ObjectTraveler::goTo(Vec3 pos) {
    // Also keeps the division below from meeting a speed of 0.
    if (travelSpeed <= 0) return;
    const Vec3 way = pos - object().localPosition();
    followTo(way);
    // The duration follows from the length of the way: 300 units at a travelSpeed of 100 take 3
    // seconds.
    Tween::moveLocalTo(object(), pos, length(way) / travelSpeed).ease(Ease::Linear).then(*this, [this] {
        onGoComplete();
    });
    setAnimationRate(goAnimationRate);
    isTraveling = true;
}

void ObjectTraveler::onGoComplete() {
    setAnimationRate(pauseAnimationRate);
    isTraveling = false;
    stopTime = now();
}

void ObjectTraveler::setPosition(Vec3 pos) {
    Log::debug("setPos: ({}, {}, {})", pos.x, pos.y, pos.z);
    followTo(pos - object().localPosition());
    object().setLocalPosition(pos);
}

void ObjectTraveler::followTo(Vec3 v) {
    if (!rotateToGo) return;
    // rotate adds to the present angle, so only the difference is passed. With a startA of 90, a
    // heading of 30 and a present angle of 100, the turn is 20 and the object ends at 120.
    const float turn = startA + angleOf(v) - getAngle();
    Log::debug("{} to {}", getAngle(), turn);
    object().rotate(Z_AXIS, turn);
}

Vec3 ObjectTraveler::getRandomPos() const {
    // Counted from startPos and not from the present place, so that trips in a row don't carry the
    // object away.
    return startPos + randomPointWithin(travelSize / 2.0f);
}

float ObjectTraveler::getAngle() const {
    const Quat turn = object().localRotation();
    // For a turn about z, z is the sine and w the cosine of half the angle. The length drops the
    // sign, and signOf restores it: at -90 degrees z is about -0.707 and w 0.707, which gives 2 *
    // 45 and then -90.
    return signOf(turn.z) * glm::degrees(2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), turn.w));
}

float ObjectTraveler::getSpeed() const {
    const Ref<Animation> walk = object().get<Animation>();
    return walk ? walk->speed() : 0;
}

void ObjectTraveler::setSpeed(float speed) {
    SetAnimationSpeed(object().get<Animation>(), speed);
}

void ObjectTraveler::setAnimationRate(float rate) {
    // Based on the speed from the start, so rates don't pile up: with a speed of 1, a rate of 0.5
    // followed by 2 gives 2 and not 1.
    setSpeed(animSpeed * rate);
    keepAnimating();
}

void ObjectTraveler::keepAnimating() {
    const Ref<Animation> walk = object().get<Animation>();
    // Starts an animation again once it has run out, which Update_This relies on to keep it going
    // both on the way and at rest.
    if (walk && !walk->isPlaying()) walk->play();
}
