/*
 * Moves an object between two local points. Each frame derives a place from the clock or from the
 * tilt and passes it to MoveTo, which places and scales the object. Beyond an end, MoveTo restarts
 * the clock, clears onMove unless the track loops, and lets the subclass decide through leaveEnd
 * where the object goes.
 */
#include "behaviours/Tracks.h"

#include <cmath>

#include "platform/input/Input.h"

void TrackMove::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("startMessage", startMessage);
    fields.add("startFromAwake", startFromAwake);
    fields.add("loop", loop);
    fields.add("moveFrom", moveFrom);
    fields.add("moveTo", moveTo);
    fields.add("scaleFrom", scaleFrom);
    fields.add("scaleTo", scaleTo);
    fields.add("moveTime", moveTime);
    fields.add("accelerationRate", accelerationRate);
    fields.add("startPhase", startPhase);
    fields.operation("moveStart", [this] { moveStart(); });
}

void TrackMove::moveStart() {
    // Dates the start back, so that the object begins part of the way along: a startPhase of 0.25
    // with a moveTime of 8 puts it 2 seconds into the past.
    startTime = now() - (startPhase < 0 ? dice().between(0, moveTime) : startPhase * moveTime);
    onMove = true;
}

void TrackMove::CatchMessage(std::string_view message) {
    if (message == startMessage && !onMove) moveStart();
}

void TrackMove::onFrame() {
    if (moveTime == 0) return;
    const Vec2 velocity = (moveTo - moveFrom) / moveTime;
    if (accelerationRate != 0) {
        // The product is taken axis by axis, so on a level track, whose y velocity is 0, only the
        // x part of the tilt counts.
        const Vec2 tilted = Vec2(input().acceleration()) * accelerationRate * velocity;
        const Vec2 next = object().localXY() + tilted * dt();
        MoveTo(next.x, next.y, {unit(tilted), 0});
    } else if (onMove) {
        const Vec2 next = moveFrom + since(startTime) * velocity;
        MoveTo(next.x, next.y);
    }
}

void TrackMove::MoveTo(float tx, float ty, Vec3 /*moveDir*/) {
    const Vec2 place(tx, ty);
    const float share = divideOr(distance(moveFrom, place), distance(moveFrom, moveTo));
    object().setLocalXY(place);
    object().setLocalScale(scl * std::lerp(scaleFrom, scaleTo, share));

    // The sign of the span makes the same tests work for tracks to the left. From 5 to -5 the span
    // is -10, and at tx = -6 the product is -1 * -10 = 10, which is past the end.
    const float span = moveTo.x - moveFrom.x;
    const bool pastEnd = (tx - moveTo.x) * span > 0;
    const bool beforeStart = (tx - moveFrom.x) * span < 0;
    if (!pastEnd && !beforeStart) return;

    Log::debug("{}: pos.x={}, moveTo.x={}, moveFrom.x={}", pastEnd ? "stopTo" : "stopFrom", tx, moveTo.x,
               moveFrom.x);
    startTime = now();
    if (!loop) onMove = false;
    pastEnd ? leaveEnd(moveTo, moveFrom) : leaveEnd(moveFrom, moveTo);
}

void ObjectMove::describe(Fields& fields) {
    TrackMove::describe(fields);
    fields.add("onFinishMessage", onFinishMessage);
}

void ObjectMove::onCreate() {
    scl = object().localScale();
    startPos = {moveFrom, object().localPosition().z};
    if (startFromAwake) moveStart();
}

void ObjectMove::moveStart() {
    // MoveTo changes both scale and place, so a new run first restores what onCreate stored.
    object().setLocalScale(scl);
    object().setLocalPosition(startPos);
    TrackMove::moveStart();
}

void ObjectMove::MoveTo(float tx, float ty, Vec3 moveDir) {
    TrackMove::MoveTo(tx, ty, moveDir);
    if (!onMove) SendMessage(onFinishMessage);
}

void ObjectMove::leaveEnd(Vec2 /*passed*/, Vec2 opposite) {
    object().setLocalXY(opposite);
    Log::debug("stopTo: onMove={} loop={}", onMove, loop);
}

void ObjectMoveAccelerator::onCreate() {
    startFromAwake ? moveStart() : object().setLocalXY(moveFrom);
}

void ObjectMoveAccelerator::moveStart() {
    Log::debug("==== {} moveStart!", object().name);
    TrackMove::moveStart();
}
