#include "behaviours/Jumps.h"

#include <cmath>

#include "platform/base/Callback.h"
#include "platform/device/Screen.h"

namespace {

/// The height of a throw: 0 at the start, 1 half way, 0 again after `duration`, and then ever lower.
float parabola(float t, float duration) {
    const float share = divideOr(t, duration);
    return 4 * share * (1 - share);
}

}  // namespace

void ObjectJump::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("audioOnLimit", audioOnLimit);
    fields.add("messageToStart", messageToStart);
    fields.add("messageToStop", messageToStop);
    fields.add("onLoopMessage", onLoopMessage);
    fields.add("onLimitMessage", onLimitMessage);
    fields.add("jumpHeight", jumpHeight);
    fields.add("jumpTime", jumpTime);
    fields.add("startOnAwake", startOnAwake);
    fields.add("loop", loop);
    fields.add("limited", limited);
    fields.add("screenDY", screenDY);
    fields.operation("StartJump", [this] { StartJump(); });
    fields.operation("StopJump", [this] { StopJump(); });
}

void ObjectJump::onStart() {
    if (startOnAwake) onTapAction();
}

void ObjectJump::CatchMessage(std::string_view message) {
    if (message == messageToStart) StartJump();
    if (message == messageToStop) stopJump = true;
}

void ObjectJump::StartJump() {
    stopJump = false;
    onTapAction();
    playAudio(audioAction);
}

void ObjectJump::StopJump() {
    onJump = false;
    onTapMessageOn = true;
}

void ObjectJump::onTapAction() {
    if (onJump || jumpTime <= 0) return;
    startPos = object().localPosition();
    startTime = now();
    onJump = true;
}

void ObjectJump::Update_This() {
    if (!onJump) return;
    onTapMessageOn = false;
    const float t = since(startTime);
    const bool isDown = t >= jumpTime;
    if (limited && isDown) return land();

    object().setLocalPosition(startPos + Y_AXIS * jumpHeight * parabola(t, jumpTime));
    if (isDown && object().position().y + screenDY <= -screenToWorldY(screen().size().y / 2)) leaveScreen();
}

void ObjectJump::land() {
    object().setLocalPosition(startPos);
    if (loop && !stopJump) {
        startTime = now();
        report(onJumpLoop, onLoopMessage);
    } else {
        StopJump();
        report(onJumpFinish);
    }
}

void ObjectJump::leaveScreen() {
    StopJump();
    playAudio(audioOnLimit);
    report(onJumpLimit, onLimitMessage);
}

void ObjectJump::report(const std::function<void(int id)>& callback, std::string_view message) {
    callIfSet(callback, objectId());
    if (alive()) SendMessage(message);
}

void ObjectJump2D::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("messageToStart", messageToStart);
    fields.add("jumpVector", jumpVector);
    fields.add("scaleTo", scaleTo);
    fields.add("jumpTime", jumpTime);
}

void ObjectJump2D::CatchMessage(std::string_view message) {
    if (message == messageToStart) onTapAction();
}

void ObjectJump2D::onTapAction() {
    if (std::exchange(onJump, true)) return;
    startPos = object().localPosition();
    startScale = object().localScale();
    startTime = now();
}

void ObjectJump2D::Update_This() {
    if (!onJump) return;
    const float t = since(startTime);
    onJump = t < jumpTime;
    const float height = onJump ? parabola(t, jumpTime) : 0;
    object().setLocalPosition(startPos + Vec3(Vec2(jumpVector) * height, 0));
    object().setLocalScale(mix(startScale, Vec3(scaleTo), height));
}

void ObjectOscillator::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("messageToStart", messageToStart);
    fields.add("messageOnFinish", messageOnFinish);
    fields.add("maxDX", maxDX);
    fields.add("maxDY", maxDY);
    fields.add("actionTime", actionTime);
    fields.add("oscillNum", oscillNum);
    fields.add("dir", dir);
    fields.add("startOnAwake", startOnAwake);
    fields.add("loop", loop);
    fields.add("half", half);
    fields.operation("activate", [this] { activate(); });
    fields.operation("Stop", [this] { Stop(); });
}

void ObjectOscillator::onStart() {
    if (startOnAwake) activate();
}

void ObjectOscillator::CatchMessage(std::string_view message) {
    if (message == messageToStart) activate();
}

void ObjectOscillator::activate() {
    if (std::exchange(isON, true)) return;
    dirSign = dir != 0 ? Vec2(dir) : Vec2{dice().sign(), dice().sign()};
    startTime = now();
    startPosition = object().localPosition();
}

void ObjectOscillator::Stop() {
    if (std::exchange(isON, false)) object().setLocalPosition(startPosition);
}

Vec3 ObjectOscillator::getVector(float t) const {
    const float share = divideOr(t, actionTime);
    const float swing = std::sin(2 * PI * oscillNum * share) * (loop ? 1 : 1 - share);
    const Vec2 offset = dirSign * Vec2(maxDX, maxDY) * swing;
    return {half ? abs(offset) * sign(dirSign) : offset, 0};
}

void ObjectOscillator::Update_This() {
    if (!isON) return;
    if (const float t = since(startTime); t < actionTime) {
        object().setLocalPosition(startPosition + getVector(t));
    } else if (loop) {
        startTime = now();
        object().setLocalPosition(startPosition);
    } else {
        Stop();
        SendMessage(messageOnFinish);
    }
}
