/*
 * Plays numbered pictures as an animation on a sprite. CaderRun keeps the position and the
 * direction dir: 1 forward, -1 back, 0 stopped. Update_This waits out the current delay and calls
 * switchCader, which the derived classes build from advance, turnAtEnds and show. In
 * AnimatedSprite the position is itself the picture's number; in AnimatedSpriteCaders it is an
 * index into caders. Taps and messages start a run, and messages can also rewind or stop an
 * AnimatedSprite.
 */
#include "sprites/AnimatedSprite.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "sprites/SpriteTextureMap2D.h"

namespace {

bool isAmong(std::string_view message, const std::vector<std::string>& messages) {
    return std::ranges::find(messages, message) != messages.end();
}

}  // namespace

void CaderRun::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("startMessage", startMessage);
    fields.add("startOnAwake", startOnAwake);
    fields.add("cadersName", cadersName);
    fields.add("caderDelay", caderDelay);
    fields.add("lastCaderDelay", lastCaderDelay);
    fields.add("frontAndBack", frontAndBack);
    fields.add("loop", loop);
    fields.add("loopDelay", loopDelay);
    fields.add("switchOnTap", switchOnTap);
}

void CaderRun::onStart() {
    onTapMessageOn = false;  // the tap hooks send it
    position = run().first;
    if (startOnAwake) dir = 1;
}

void CaderRun::Play() {
    if (isPlaying()) return;
    dir = 1;
    position = run().first;
}

void CaderRun::Update_This() {
    if (isPlaying() && !switchOnTap && since(lastCaderTime) >= currentDelay()) switchCader();
}

float CaderRun::currentDelay() const {
    const auto [first, last, top] = run();
    if (position == first && isLoopDelay) return loopDelay;
    // A negative top stands for the last cader. With first 1, last 5 and top 3, lastCaderDelay
    // applies at 3, and 5 gets the plain caderDelay.
    return position == (top < 0 ? last : top) ? lastCaderDelay : caderDelay;
}

void CaderRun::advance() {
    isLoopDelay = false;
    lastCaderTime = now();
    position = std::max(run().first, std::min(position + dir, run().last));
}

// Works on the position that advance has just set. With caders 1 to 3, frontAndBack goes 2, 3, 2,
// 1; back at 1 the run stops, or with loop starts anew after loopDelay. The result is true only
// when a run without frontAndBack reaches its last cader.
bool CaderRun::turnAtEnds() {
    const bool atLast = position == run().last;
    const bool oneWayEnded = atLast && !frontAndBack;
    if (atLast && frontAndBack) dir = -1;
    if (oneWayEnded || (position == run().first && dir < 0)) {
        dir = loop ? 1 : 0;
        isLoopDelay = loop;
        if (loop) position = run().first;
    }
    return oneWayEnded;
}

void CaderRun::show(int cader) {
    picture.clear();
    fmt::format_to(std::back_inserter(picture), "{}{}.png", cadersName, cader);
    if (const Ref<SpriteTextureMap2D> spr = object().get<SpriteTextureMap2D>()) spr->setPictureName(picture);
}

void AnimatedSprite::describe(Fields& fields) {
    CaderRun::describe(fields);
    fields.add("onLoopMessage", onLoopMessage);
    fields.add("messagesToStart", messagesToStart);
    fields.add("messageToReset", messageToReset);
    fields.add("messageToStop", messageToStop);
    fields.add("messagesToStop", messagesToStop);
    fields.add("firstCader", firstCader);
    fields.add("lastCader", lastCader);
    fields.add("topCader", topCader);
}

void AnimatedSprite::onStart() {
    CaderRun::onStart();
    show(position);
}

void AnimatedSprite::switchCader() {
    advance();
    // The switch before this one set goLoop, so the message goes out one delay after the end was
    // reached.
    if (std::exchange(goLoop, false)) SendMessage(onLoopMessage);
    // A receiver of the message may have removed this object, and then its members must not be
    // touched.
    if (!alive()) return;
    goLoop = turnAtEnds();
    show(position);
}

void AnimatedSprite::onTapAction() {
    SendMessage(onTapMessage);
    Play();
    if (switchOnTap) switchCader();
}

// Stopping is tested last, so it wins when one message both starts and stops. A reset leaves dir
// alone, so a run goes on from firstCader. An empty message would match the fields left empty.
void AnimatedSprite::CatchMessage(std::string_view message) {
    if (message.empty()) return;
    if (message == startMessage || isAmong(message, messagesToStart)) activateOnTap();
    if (message == messageToReset) rewind();
    if (message == messageToStop || isAmong(message, messagesToStop)) {
        rewind();
        dir = 0;
    }
}

void AnimatedSprite::rewind() {
    position = firstCader;
    show(position);
}

void AnimatedSpriteCaders::describe(Fields& fields) {
    CaderRun::describe(fields);
    fields.add("caders", caders);
    fields.add("topIndex", topIndex);
}

void AnimatedSpriteCaders::Play() {
    Log::debug("play --- {}", object().name);
    CaderRun::Play();
}

void AnimatedSpriteCaders::switchCader() {
    // The lookup by position below needs at least one entry.
    if (caders.empty()) return;
    advance();
    turnAtEnds();
    show(caders[position]);
    Log::debug("{} pic={}{}.png", position, cadersName, caders[position]);
}

void AnimatedSpriteCaders::onTapAction() {
    // Asked before Play starts the run, so a tap during a run sends nothing, unlike in
    // AnimatedSprite.
    if (!isPlaying()) SendMessage(onTapMessage);
    Play();
    if (switchOnTap) switchCader();
}

void AnimatedSpriteCaders::CatchMessage(std::string_view message) {
    if (!message.empty() && message == startMessage) activateOnTap();
}
