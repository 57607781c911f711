/*
 * Rolls dice once a frame for two fingers, the keys and the tilt. A finger that is up may land;
 * one that is down moves on until its frames are used up, and then lifts. Only input is sent here:
 * the caller runs a frame after each act(), and ends with letGo(). All choices draw from one
 * seeded generator, so adding or reordering a draw changes everything that follows for the same
 * seed.
 */
#include "playtest/Monkey.h"

#include "core/RecordLevel.h"
#include "platform/device/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "playtest/Panels.h"

namespace {

// Chances in each frame.
constexpr float FIRST_FINGER = 0.15f;
constexpr float SECOND_FINGER = 0.02f;
constexpr float KEY = 0.015f;
constexpr float PAUSE = 0.002f;
constexpr float TILT = 0.005f;

/// Of leaving a level by a panel. It is small, so that most of the time is spent in play.
constexpr float LEAVING = 0.08f;

// Looks at what would receive the press, not at what was aimed at, so a random point that happens
// to fall on that button is caught too.
bool wouldQuit(Vec2 point) {
    const Ref<Object> receiver = EventSystem::receiverAt(point);
    return receiver && receiver->getAbove<MenuExit>() && receiver->name == "ok";
}

}  // namespace

Monkey::Monkey(Child::Pointing pointing, uint64_t seed) : pointing(pointing), random(~seed) {}

void Monkey::act() {
    if (first.down) {
        move(first);
    } else if (chance(FIRST_FINGER)) {
        const Ref<Object> button = chooseButton();
        const std::optional<Vec2> onButton = button ? Spot(*button).locate() : std::nullopt;
        land(first, onButton ? *onButton : choosePoint());
        // Makes the next act() lift the finger before it moves, so a chosen button gets a plain
        // tap even if land() rolled a drag.
        if (onButton) first.framesLeft = 0;
    }
    // A mouse has one pointer, so this finger lands only with touch. It never aims for a chosen
    // button.
    if (second.down) {
        move(second);
    } else if (pointing == Child::Pointing::Touch && chance(SECOND_FINGER)) {
        land(second, choosePoint());
    }
    if (chance(KEY)) pressKey();
    if (chance(TILT))
        input().setAcceleration(chance(0.5f) ? Vec3(0) : Vec3(directionOf(random.between(0, 360)), 0));
}

void Monkey::letGo() {
    lift(first);
    lift(second);
    input().setAcceleration(Vec3(0));
}

void Monkey::land(Finger& finger, Vec2 at) {
    if (wouldQuit(at)) return;
    const bool taps = chance(0.5f);
    // The speed is in pixels a frame, not a second, since move() adds it once per call. A tap has
    // its goal where it lands, so it stays in place.
    finger = {.id = finger.id,
              .down = true,
              .position = at,
              .goal = taps ? at : choosePoint(),
              .speed = random.between(5, 80) * pixelsPerUnit(),
              .framesLeft = taps ? random.below(0, 8) : random.below(5, 70)};
    if (pointing == Child::Pointing::Touch) {
        input().fingerDown(finger.id, at);
    } else {
        input().mouseMove(at);
        input().mouseDown();
    }
}

void Monkey::move(Finger& finger) {
    // Tested before it is counted down: 3 frames left give three moves, and the fourth call lifts.
    if (finger.framesLeft-- <= 0) return lift(finger);
    const Vec2 way = finger.goal - finger.position;
    // The step is cut to the distance left, so at a speed of 50 a goal 30 pixels away is reached
    // and not overshot.
    finger.position += unit(way) * std::min(finger.speed, length(way));
    pointing == Child::Pointing::Touch ? input().fingerMove(finger.id, finger.position)
                                       : input().mouseMove(finger.position);
}

void Monkey::lift(Finger& finger) {
    if (!std::exchange(finger.down, false)) return;
    pointing == Child::Pointing::Touch ? input().fingerUp(finger.id) : input().mouseUp();
}

void Monkey::pressKey() {
    const auto key = static_cast<Key>(random.below(0, static_cast<int>(Key::Count)));
    input().keyDown(key);
    input().keyUp(key);
}

Vec2 Monkey::choosePoint() {
    const std::vector<Ref<Collider>> colliders = scene().findAll<Collider>();
    if (Camera::main() && !colliders.empty() && chance(0.7f)) {
        // A collider's centre may lie outside the view; then the point falls back to anywhere on
        // the screen.
        const Vec2 point = Camera::main()->worldToScreen(random.pick(colliders)->volume().center);
        if (isOnScreen(point)) return point;
    }
    return {random.between(0, screen().size().x - 1), random.between(0, screen().size().y - 1)};
}

Ref<Object> Monkey::chooseButton() {
    if (const Ref<MenuUI> panel = waitingPanel()) {
        if (panel.as<MenuPause>()) return panel->object().find(chance(LEAVING) ? "ok" : "cancel");
        // Panels other than the pause and story ones are always cancelled, the one for quitting
        // among them.
        if (!panel.as<StoryMenu>() || chance(LEAVING)) return panel->object().find("cancel");
        const Ref<Object> replay = panel->object().find("replay");
        return replay && replay->active() ? replay : panel->object().find("ok");
    }
    // This is reached only after the roll for the first finger has succeeded, hence the division:
    // 0.15 * (0.002 / 0.15) gives 0.002 for each frame in which that finger is up.
    if (chance(PAUSE / FIRST_FINGER)) return scene().find("pause");
    const std::vector<Ref<Button>> buttons = scene().findAll<Button>();
    // Within a level no button is singled out, and the empty answer makes act() choose a point
    // instead.
    const bool betweenLevels = !currentLevel().currLevel;
    return betweenLevels && !buttons.empty() && chance(0.5f) ? &random.pick(buttons)->object() : nullptr;
}
