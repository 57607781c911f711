/*
 * Follows each finger and the mouse as a track, and turns its changes into enter, down, drag, up,
 * click and exit events. In a frame a track is moved first, which finds the object under it, then
 * pressed, dragged and released, and each step relies on what the one before it stored. A press
 * fixes its object and its possible dragger until it ends. Whatever spoils a click clears
 * `mayClick`, while the release still sends the up event.
 */
#include "platform/ui/Pointers.h"

#include <algorithm>
#include <utility>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace {

/// Small fingers roll off a button as they lift. Within this many canvas units it is still a click.
constexpr float WOBBLE = 48;

void send(const Ref<Object>& object, void (PointerHandler::*event)(const Pointer&), const Pointer& pointer) {
    if (!object) return;
    object->tell<PointerHandler>(Object::Reach::ThisObject, [&](PointerHandler& handler) {
        // Asked right before each call, since an earlier handler may have stopped this one.
        if (handler.running()) (handler.*event)(pointer);
    });
}

void send(const Ref<PointerHandler>& handler, void (PointerHandler::*event)(const Pointer&),
          const Pointer& pointer) {
    if (handler && handler->running()) guarded(*handler, [&] { ((*handler).*event)(pointer); });
}

// Starts at the pressed object itself, and the first running handler that gives a distance wins,
// so an inner scroll view goes before an outer one.
Ref<PointerHandler> draggerAbove(Ref<Object> object) {
    Ref<PointerHandler> found;
    for (; object && !found; object = object->parent()) {
        object->tell<PointerHandler>(Object::Reach::ThisObject, [&](PointerHandler& handler) {
            if (!found && handler.running() && handler.dragDistance()) found = handler;
        });
    }
    return found;
}

float travelOf(const Pointer& pointer) {
    // In canvas units: 96 pixels at a scale of 2 are 48, so thresholds feel alike on all screens.
    return distance(pointer.position, pointer.pressPosition) / Canvas::scale();
}

}  // namespace

Pointers::Pointers() {
    // Going to the background lifts every finger, which the player didn't mean as a click.
    engine().onBackground.subscribe(*this, [this](bool) {
        for (Track& finger : fingers) finger.mayClick = false;
        mouse.mayClick = false;
    });
}

void Pointers::step() {
    stepFingers();
    stepMouse();
}

void Pointers::stepFingers() {
    for (const Touch& touch : input().touches()) {
        if (touch.phase == Touch::Phase::Began) fingers.push_back({.pointer = {.id = touch.id}});
        const auto track = std::ranges::find(fingers, touch.id, [](Track& each) { return each.pointer.id; });
        // A touch whose beginning was not seen has no track and is ignored.
        if (track == fingers.end()) continue;

        move(*track, touch.position);
        if (touch.phase == Touch::Phase::Began) press(*track);
        drag(*track);
        if (touch.phase == Touch::Phase::Ended) {
            // Released while still hovering, because the click test compares the hovered object
            // with the pressed one. The exit then comes last.
            release(*track);
            hover(*track, nullptr);
            fingers.erase(track);
        }
    }
}

void Pointers::stepMouse() {
    const Vec2 position = input().mousePosition();
    if (position != mouse.pointer.position) mouseInUse = input().touches().empty();
    mouseInUse |= input().mouseHeld() || input().mouseReleased();
    if (!mouseInUse) {
        // Kept up to date while idle, or the difference would later pass for a movement of the
        // mouse.
        mouse.pointer.position = position;
        hover(mouse, nullptr);
        return;
    }
    move(mouse, position);
    if (input().mousePressed()) press(mouse);
    drag(mouse);
    if (input().mouseReleased()) release(mouse);
}

void Pointers::hover(Track& track, const Ref<Object>& object) {
    if (object == track.hovered) return;
    // The new object is stored before either event goes out, and exit goes before enter. An
    // unchanged object causes no events, so this can run every frame.
    send(std::exchange(track.hovered, object), &PointerHandler::onPointerExit, track.pointer);
    send(track.hovered, &PointerHandler::onPointerEnter, track.pointer);
}

void Pointers::move(Track& track, Vec2 position) {
    track.pointer.position = position;
    // A press whose object was hidden meanwhile is over, even if the object comes back.
    if (!EventSystem::anyRunning() || (track.pressed && !track.pressed->active())) {
        track.mayClick = false;
        // With the click ruled out, this sends up and, if need be, the end of the drag.
        release(track);
    }
    hover(track, EventSystem::receiverAt(position));
}

bool Pointers::isHeld(const Ref<Object>& object) const {
    return mouse.pressed == object || std::ranges::count(fingers, object, &Track::pressed) > 0;
}

void Pointers::press(Track& track) {
    // A second finger on a held object gets no press, and so no drag or click either.
    if (!track.hovered || isHeld(track.hovered)) return;
    track.pointer.pressPosition = track.pointer.position;
    track.pressed = track.hovered;
    track.dragger = draggerAbove(track.pressed);
    track.mayClick = true;
    send(track.pressed, &PointerHandler::onPointerDown, track.pointer);
}

void Pointers::drag(Track& track) {
    if (!track.dragger || !track.dragger->running()) return;
    if (!track.dragging) {
        const std::optional<float> needed = track.dragger->dragDistance();
        // A distance of 0 starts the drag in the very frame of the press, as a fast scroll view
        // asks for.
        if (!needed || travelOf(track.pointer) < *needed) return;
        track.dragging = true;
        track.mayClick = false;
        // A button inside a scroll view is let go here, without a click. A dragger that was
        // pressed itself stays pressed until the release.
        if (track.pressed.get() != &track.dragger->object()) {
            send(std::exchange(track.pressed, nullptr), &PointerHandler::onPointerUp, track.pointer);
        }
        send(track.dragger, &PointerHandler::onDragBegin, track.pointer);
    }
    send(track.dragger, &PointerHandler::onDrag, track.pointer);
}

void Pointers::release(Track& track) {
    // Clears the press before any event is sent, so a second release finds nothing to send. The
    // pointer and the hovered object stay.
    const Track ended = std::exchange(track, {.pointer = track.pointer, .hovered = track.hovered});
    const bool onTarget = ended.hovered == ended.pressed || travelOf(ended.pointer) <= WOBBLE;
    send(ended.pressed, &PointerHandler::onPointerUp, ended.pointer);
    if (ended.mayClick && onTarget) send(ended.pressed, &PointerHandler::onPointerClick, ended.pointer);
    if (ended.dragging) send(ended.dragger, &PointerHandler::onDragEnd, ended.pointer);
}
