/*
 * Turns the pull of a finger into a velocity, shows the path it would give, and throws when the
 * finger lifts. Each update with a touch recomputes the pull; the first one without a touch
 * throws, then slackens the catapult. `throwVelocity` links the two steps, since zero means there
 * is nothing to throw. The base class launches the item, counts the result and asks for the next
 * one.
 */
#include "minigames/GameThrow.h"

#include <algorithm>

#include "behaviours/Ballistics.h"
#include "behaviours/Rotations.h"
#include "platform/animation/Animation.h"
#include "sprites/TouchObjectController.h"

namespace {

constexpr float SLACK_PULL = 50;
/// The share of its size that a dot loses along the trace.
constexpr float TRACE_TAPER = 0.8f;
constexpr float SPIN_SECONDS = 2;
constexpr float SPIN_TURNS = 5;

}  // namespace

void GameThrow::describe(Fields& fields) {
    ThrowingGame::describe(fields);
    fields.add("catapultName", catapultName);
    fields.add("catapultAnimatorName", catapultAnimatorName);
    fields.add("itemPlaceName", itemPlaceName);
    fields.add("traceItem", traceItem);
    fields.add("traceItemCount", traceItemCount);
    fields.add("catapultRadius", catapultRadius);
}

void GameThrow::Init() {
    TouchObjectController::need();
    findProgressBars();
    catapult = requireObject(catapultName);
    catapultAnimator = requireComponent<Animation>(catapultAnimatorName);
    if (catapultAnimator) catapultAnimator->play();
    updateAnimation(0);
    initItemsSet();
    itemPlace = requireObject(itemPlaceName);
    Log::debug("----- anim={}", catapultAnimatorName);
}

void GameThrow::Restart() {
    // Ends the old pull first, so that its velocity cannot throw the new series' first item.
    endPull();
    ThrowingGame::Restart();
}

void GameThrow::Update_This() {
    if (frozen) return;
    if (TouchObject::isGlobalTouch()) {
        pullTo(TouchObject::getTouchPoint());
    } else if (isTouched) {
        if (throwVelocity != Vec3(0)) ThrowItem();
        // Comes after the throw, which still needs the velocity that this sets to zero.
        endPull();
    }
}

// The finger that lifts to answer the pause panel must not waste a throw.
void GameThrow::onPauseStart() {
    endPull();
    ThrowingGame::onPauseStart();
}

void GameThrow::pullTo(Vec2 point) {
    if (!isTouched) startTouchPos = point;
    isTouched = true;
    const Vec2 pull = point - startTouchPos;
    // The starting point is kept here, so a pull begun during a flight takes effect once the next
    // item waits.
    if (length(pull) <= SLACK_PULL || !isItemWaiting() || !isOpen()) {
        slacken();
        return;
    }
    // With the default radius and speed, a pull of 100 gives 100 / 200 = 0.5 and a speed of 50,
    // opposite to the pull. From 200 on the speed stays at 100.
    const float rate = std::min(1.0f, divideOr(length(pull), catapultRadius, 1));
    throwVelocity = Vec3(-unit(pull) * rate * catapultMaxSpeed, 0);
    redrawTrace(throwVelocity);
    updateAnimation(rate);
}

void GameThrow::slacken() {
    clearTrace();
    throwVelocity = Vec3(0);
    updateAnimation(0);
}

void GameThrow::endPull() {
    isTouched = false;
    slacken();
}

void GameThrow::ThrowItem() {
    const Ref<ObjectBallistic> flight = launch(throwVelocity);
    if (!flight) return;
    ObjectRotate& spin = flight->object().add<ObjectRotate>();
    spin.rotationTime = SPIN_SECONDS;
    spin.rotationNumber = SPIN_TURNS;
    spin.activateOnTap();
}

void GameThrow::updateAnimation(float rate) {
    if (!catapultAnimator) return;
    catapultAnimator->setTime(rate * catapultAnimator->length());
    catapultAnimator->setSpeed(0);
}

void GameThrow::redrawTrace(Vec3 v) {
    if (!catapult || !require(traceItem, "traceItem")) return;
    const float reach = calcMaxDist(v);
    for (int i = 0; i < traceItemCount; ++i) {
        // Dots are added only while there are too few; later redraws move the same ones until
        // `clearTrace`.
        if (i == std::ssize(trace)) trace.emplace_back(traceItem->clone(object()));
        Object& dot = *trace[i];
        // Stays below 1: with 20 dots and a reach of 100 they stand at 0, 5 and so on to 95, and
        // the last is scaled to 1 - 0.8 * 0.95 = 0.24.
        const float share = static_cast<float>(i) / traceItemCount;
        const float x = reach * share;
        dot.setPosition(catapult->position() + Vec3(x, calcY(Vec3(0), x, v), 0));
        dot.setLocalScale(Vec3(1 - TRACE_TAPER * share));
        dot.setActive(true);
        RedrawSprite(dot);
    }
}
