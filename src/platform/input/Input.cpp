/*
 * Turns the reports queued since the last frame into the state that the game reads during this
 * one. `beginFrame` clears what lasts a single frame, then applies reports in order until one
 * returns false. That one stays at the head of the queue with all that follow it, so their order
 * is kept.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/Engine.h"

void Input::beginFrame() {
    std::erase_if(fingers, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : fingers) {
        touch.phase = Touch::Phase::Stationary;
        touch.delta = Vec2(0);
    }
    button.changed = button.dragged = false;
    pressedKeys.reset();

    auto next = queue.begin();
    while (next != queue.end() && apply(*next)) ++next;
    queue.erase(queue.begin(), next);
}

bool Input::apply(const Report& report) {
    switch (report.kind) {
        case Report::FingerDown:
        case Report::FingerMove:
        case Report::FingerUp: return applyFinger(report);
        case Report::MouseMove:
            if (report.position == mouse) return true;
            if (button.changed) return false;  // a press or release counts where it happened
            mouse = report.position;
            button.dragged = button.held;
            return true;
        case Report::MouseDown:
        case Report::MouseUp: return applyButton(report.kind == Report::MouseDown);
        case Report::KeyDown:
            // A second press in one frame waits, so that both are counted. A release never waits:
            // a key tapped between two frames is pressed in this one, though no longer held.
            if (pressedKeys[report.id]) return false;
            pressedKeys[report.id] = !heldKeys[report.id];
            heldKeys[report.id] = true;
            return true;
        case Report::KeyUp: heldKeys[report.id] = false; return true;
        case Report::LiftAll:
            for (Touch& touch : fingers) touch.phase = Touch::Phase::Ended;
            heldKeys.reset();
            // `liftAll` makes this the first report in the queue, so the button hasn't changed yet
            // in this frame and the release can't be put off.
            return applyButton(false);
    }
    return true;
}

// A finger shows one phase per frame. If it lands, moves and lifts between two frames, it is
// `Began` in the first, `Moved` in the second and `Ended` in the third.
bool Input::applyFinger(const Report& report) {
    const auto touch = std::ranges::find(fingers, report.id, &Touch::id);
    if (report.kind == Report::FingerDown) {
        // An id that lands again waits while its old touch is ending, and is dropped if that
        // finger is still down.
        if (touch != fingers.end()) return touch->phase != Touch::Phase::Ended;
        fingers.push_back({report.id, Touch::Phase::Began, report.position});
        mouse = report.position;
        return true;
    }
    if (touch == fingers.end() || touch->phase == Touch::Phase::Ended) return true;
    if (touch->phase == Touch::Phase::Began) return false;
    if (report.kind == Report::FingerUp) {
        if (touch->phase == Touch::Phase::Moved) return false;  // a quick swipe keeps its last stretch
        touch->phase = Touch::Phase::Ended;
    } else if (report.position != touch->position) {
        touch->phase = Touch::Phase::Moved;
        touch->delta += report.position - touch->position;
        mouse = touch->position = report.position;
    }
    return true;
}

bool Input::applyButton(bool down) {
    if (button.held == down) return true;
    // A click within one frame is spread over two, and a release after a drag waits until the drag
    // has been seen with the button held.
    if (button.changed || button.dragged) return false;
    button.held = down;
    button.changed = true;
    return true;
}

Input& input() {
    return engine().state<Input>();
}
