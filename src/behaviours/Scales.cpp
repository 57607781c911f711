/*
 * Changes the scale of objects in pulses, steps, by distance or on a hit. The pulses share one
 * run: StartScale() stores the scale and the time, Update_This() works out each frame from these
 * two, and endRun() lets tap messages through again. The other classes either hand the change to a
 * tween, move a fixed share of the way in each frame, or derive the scale from where the object
 * stands. Several build on a scale stored at the start, so repeated triggers don't make the object
 * grow without end.
 */
#include "behaviours/Scales.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/Tween.h"

void ScalePulse::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("startMessage", startMessage);
    fields.add("scaleTime", scaleTime);
    fields.add("number", number);
    fields.add("loop", loop);
    fields.operation("StartScale", [this] { StartScale(); });
    fields.operation("ResetScale", [this] { ResetScale(); });
    fields.operation("StopScale", [this] { StopScale(); });
}

void ScalePulse::StartScale() {
    // A second start in mid-pulse would store the swollen scale as the one to return to.
    if (onScale) return;
    onScale = true;
    startScale = object().localScale();
    startTime = now();
}

void ScalePulse::ResetScale() {
    // Outside a run startScale is out of date, or still 0, which would make the object vanish.
    if (!onScale) return;
    object().setLocalScale(startScale);
    startTime = now();
}

void ScalePulse::StopScale() {
    // Has to come before endRun(), as ResetScale() does nothing once onScale is false.
    ResetScale();
    endRun();
}

void ScalePulse::endRun() {
    onScale = false;
    onTapMessageOn = true;
}

void ScalePulse::CatchMessage(std::string_view message) {
    if (message == startMessage) activateOnTap();
}

void ScalePulse::Update_This() {
    if (!onScale) return;
    onTapMessageOn = false;
    const float time = since(startTime);
    if (time < scaleTime) {
        // A full pulse takes the cosine once round, a half one only to its peak. With a scaleTime
        // of 1 and one full pulse to 1.5, a time of 0.25 gives a swell of 0.5 and a factor of
        // 1.25, and 0.5 gives 1.5.
        const float phase = (isHalf() ? PI : 2 * PI) * static_cast<float>(number) * time / scaleTime;
        const float swell = (1 - std::cos(phase)) / 2;
        object().setLocalScale(startScale * (1.0f + swell * (peak() - 1.0f)));
    } else if (loop) {
        startTime = now();
    } else {
        // A half run must not go through StopScale(), which would put the starting scale back.
        isHalf() ? endRun() : StopScale();
    }
}

void ObjectScale::describe(Fields& fields) {
    ScalePulse::describe(fields);
    fields.add("scaleTo", scaleTo);
    fields.add("startOnAwake", startOnAwake);
}

void ObjectScale::onStart() {
    if (startOnAwake) activateOnTap();
}

void ObjectScaleXY::describe(Fields& fields) {
    ScalePulse::describe(fields);
    fields.add("scaleX", scaleX);
    fields.add("scaleY", scaleY);
    fields.add("startFromAwake", startFromAwake);
    fields.add("half", half);
}

void ObjectScaleXY::onStart() {
    if (startFromAwake) activateOnTap();
}

void ObjectScaleTo::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("messageToStart", messageToStart);
    fields.add("scaleTo", scaleTo);
    fields.add("scaleTime", scaleTime);
}

void ObjectScaleTo::onTapAction() {
    // The goal is reckoned from the scale at the moment of the tap, so a tap in mid-change builds
    // on the size reached so far.
    Tween::scaleTo(object(), object().localScale() * scaleTo, scaleTime);
}

void ObjectScaleTo::CatchMessage(std::string_view message) {
    if (message == messageToStart) activateOnTap();
}

void ObjectScaleUpDown::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("audioScaleUp", audioScaleUp);
    fields.add("audioScaleDown", audioScaleDown);
    fields.add("scaleMin", scaleMin);
    fields.add("scaleMax", scaleMax);
    fields.add("scaleTime", scaleTime);
    fields.add("startFromMin", startFromMin);
    fields.add("messageScaleUp", messageScaleUp);
    fields.add("messageScaleDown", messageScaleDown);
}

void ObjectScaleUpDown::onStart() {
    if (startFromMin) object().setLocalScale({scaleMin, 1});
}

void ObjectScaleUpDown::onTapAction() {
    const Vec2 scale = object().localScale();
    // Between 0 and 1, an object at 0.3 grows and one at 0.7 shrinks. At equal distances it
    // shrinks.
    dir = distance(scale, scaleMin) < distance(scale, scaleMax) ? 1 : -1;
}

void ObjectScaleUpDown::CatchMessage(std::string_view message) {
    if (message == messageScaleUp) {
        dir = 1;
        playAudio(audioScaleUp);
    }
    if (message == messageScaleDown) {
        dir = -1;
        playAudio(audioScaleDown);
    }
}

void ObjectScaleUpDown::Update_This() {
    if (dir == 0) return;
    const Vec3 before = object().localScale();
    // A frame of 0.02 seconds with a scaleTime of 1 covers 2% of the way. A scaleTime of 0 covers
    // all of it in one frame.
    const float share = static_cast<float>(dir) * divideOr(dt(), scaleTime, 1);
    // scaleMin must not exceed scaleMax on either axis, as the clamp needs them in order.
    const Vec2 scale = glm::clamp(Vec2(before) + share * (scaleMax - scaleMin), scaleMin, scaleMax);
    object().setLocalScale({scale, before.z});
    // The exact comparison works because the clamp returns the limits themselves. The movement
    // ends only when both axes have arrived.
    if (scale == scaleMax || scale == scaleMin) dir = 0;
}

void ObjectScalePosition::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("posFrom", posFrom);
    fields.add("posTo", posTo);
    fields.add("scaleFrom", scaleFrom);
    fields.add("scaleTo", scaleTo);
    fields.add("startFromCurrentPos", startFromCurrentPos);
    fields.operation("ResetFrom", [this] { ResetFrom(); });
}

void ObjectScalePosition::ResetFrom() {
    posFrom = object().position();
    scaleFrom = object().localScale();
}

void ObjectScalePosition::onStart() {
    // Has to come before maxDist is worked out, since it replaces posFrom.
    if (startFromCurrentPos) ResetFrom();
    maxDist = distance(Vec2(posFrom), Vec2(posTo));
}

void ObjectScalePosition::onFrame() {
    if (frozen) return;
    // With no way to go, the object counts as arrived.
    const float wayLeft = divideOr(std::min(maxDist, distance(object().xy(), Vec2(posTo))), maxDist, 0);
    // With a maxDist of 10 and 4 still to go, the share is 0.4, so a change from 0 to 1 stands at
    // 0.6. Further away than at the start, the share stays 1 and the scale is scaleFrom.
    object().setLocalScale(glm::mix(scaleTo, scaleFrom, wayLeft));
}

void ObjectTarget::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("enlargeScale", enlargeScale);
    fields.operation("enlarge", [this] { enlarge(); });
}

void ObjectTarget::enlarge() {
    // Multiplies the starting scale, not the current one, so repeated calls don't add up.
    myScale = startScale * enlargeScale;
    object().setLocalScale(myScale);
    isScaled = true;
}

void ObjectTarget::onTouchAction() {
    if (!isScaled) enlarge();
    // Stays set for good, which keeps isScaled from being cleared and so bars later hits and
    // touches.
    isTouched = true;
}

void ObjectTarget::onCollisionEnter(const Contact&) {
    if (!isScaled) enlarge();
}

void ObjectTarget::Update_This() {
    if (object().localScale().x > startScale.x) {
        // Takes off one unit of scale per second on each axis, but doesn't go below the start:
        // from 1.5 to 1 takes half a second.
        myScale = {glm::max(Vec2(myScale) - dt(), Vec2(startScale)), 1};
        object().setLocalScale(myScale);
    } else {
        // Runs in every frame at rest as well, so a scale set from elsewhere doesn't last unless
        // its x is larger, and then it shrinks back.
        object().setLocalScale(startScale);
        if (!isTouched) isScaled = false;
    }
}
