/*
 * Turns gestures into finger or mouse input and runs the frames between their steps through the
 * callback, so a call returns when the gesture is over. The longer gestures are built from press,
 * moveTo and lift, which share the finger's position and whether it is down. The callback may
 * throw in the middle of a gesture; the finger then stays down until lift() or letGo().
 */
#include "playtest/Child.h"

#include <algorithm>

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

namespace {

constexpr int FINGER = 0;
/// How long a finger rests after landing, and before lifting.
constexpr float REST_SECONDS = 0.08f;

}  // namespace

Child::Child(Pointing pointing, std::function<void()> runFrame)
    : pointing(pointing), runFrame(std::move(runFrame)) {}

void Child::wait(float seconds) {
    waitUntil([] { return false; }, seconds);
}

bool Child::waitUntil(const std::function<bool()>& condition, float seconds) {
    for (const double end = realNow() + seconds; realNow() < end; runFrame()) {
        if (condition()) return true;
    }
    // The last frame may have met the condition just as the time ran out. With zero seconds this
    // is the one check.
    return condition();
}

bool Child::tap(const Spot& spot) {
    react();
    if (!press(spot)) return false;
    wait(REST_SECONDS);
    lift();
    return true;
}

bool Child::drag(const Spot& from, const Spot& to, float speed) {
    react();
    if (!press(from)) return false;
    wait(REST_SECONDS);
    moveTo(to, speed);
    wait(REST_SECONDS);
    lift();
    return true;
}

bool Child::carry(const Object& object, Vec3 to, float speed) {
    // Tested again after the press, because the object may be gone after the frames that ran
    // meanwhile.
    const Ref<const Object> thing = object;
    react();
    if (!press(object)) return false;
    const Ref<Camera> camera = Camera::main();
    // Where the finger holds the object, in pixels from its origin. A finger at (310, 200) on an
    // origin at (300, 220) gives (10, -20), which is added to the target so that the origin ends
    // there, not the finger.
    const Vec2 grip = thing ? position - Vec2(camera->worldToScreen(thing->position())) : Vec2(0);
    wait(REST_SECONDS);
    moveTo(Spot::onScreen(Vec2(camera->worldToScreen(to)) + grip), speed);
    wait(REST_SECONDS);
    lift();
    return true;
}

bool Child::press(const Spot& spot) {
    if (pressing) lift();
    // The frames run here can move or hide the spot, so it is checked and located only afterwards.
    awaitTurn();
    if (!spot.reachable()) return false;
    position = *spot.locate();
    pressing = true;
    lastPress = realNow();
    if (pointing == Pointing::Touch) {
        input().fingerDown(FINGER, position);
    } else {
        input().mouseMove(position);
        input().mouseDown();
    }
    runFrame();
    return true;
}

bool Child::moveToward(const Spot& spot, float speed) {
    // A spot that can't be located counts as where the finger is already, so moveTo() ends instead
    // of looping forever.
    const Vec2 goal = clamp(spot.locate().value_or(position), Vec2(0), screen().size() - 1.0f);
    const float stride = std::min(speed, TOP_SPEED) * pixelsPerUnit() * dt();
    const bool arrives = distance(position, goal) <= stride;
    position = arrives ? goal : position + unit(goal - position) * stride;
    pointing == Pointing::Touch ? input().fingerMove(FINGER, position) : input().mouseMove(position);
    runFrame();
    return arrives;
}

void Child::moveTo(const Spot& spot, float speed) {
    while (!moveToward(spot, speed)) {
    }
}

void Child::lift() {
    letGo();
    runFrame();
    // Both frames also run when nothing was pressed.
    runFrame();  // a finger is still seen in the frame in which it lifts
}

void Child::letGo() {
    if (!std::exchange(pressing, false)) return;
    pointing == Pointing::Touch ? input().fingerUp(FINGER) : input().mouseUp();
}

void Child::pressKey(Key key) {
    // Keys and presses share one clock, so a key also delays the next tap.
    awaitTurn();
    lastPress = realNow();
    input().keyDown(key);
    input().keyUp(key);
    runFrame();
}

void Child::awaitTurn() {
    while (realNow() - lastPress < SECONDS_BETWEEN_PRESSES) runFrame();
}
