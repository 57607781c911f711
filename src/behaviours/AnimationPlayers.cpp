/*
 * Plays clips, alpha ramps and state machine triggers in answer to taps, messages and movement.
 * Most messages go through `activateOnTap`, so that they act as a tap does, and `onTapAction` then
 * starts the play. From there `Update_This` watches each frame for the end of a pass or ramp and
 * decides whether to turn, repeat or finish. Finishes and loops are reported by messages and
 * callbacks, which may destroy the component, so `alive()` is asked before it goes on. The last
 * two components only set a clip's speed from how far their object moved.
 */
#include "behaviours/AnimationPlayers.h"

#include <algorithm>

#include "platform/base/Callback.h"
#include "platform/render/Renderer.h"

// ObjectAnimator

void ObjectAnimator::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("onFinishMessage", onFinishMessage);
    fields.add("onLoopMessage", onLoopMessage);
    fields.add("messageToStart", messageToStart);
    fields.add("messageToStop", messageToStop);
    fields.add("messageToForward", messageToForward);
    fields.add("messageToBack", messageToBack);
    fields.add("playOnAwake", playOnAwake);
    fields.add("playNumber", playNumber);
    fields.add("delayAnimation", delayAnimation);
    fields.add("speedRate", speedRate);
    fields.add("isLoop", isLoop);
    fields.add("frontAndBack", frontAndBack);
    fields.operation("startPlay", [this] { startPlay(); });
    // Differs from the operation above only in its first letter, so the case matters: this one
    // plays the tap sound first.
    fields.operation("StartPlay", [this] { StartPlay(); });
    fields.operation("stopPlay", [this] { stopPlay(); });
}

// Remembers the clip's own speed before any pass changes it. Passes multiply this value, so
// `speedRate` does not pile up from pass to pass.
void ObjectAnimator::onCreate() {
    TouchObject::onCreate();
    if (const Ref<Animation> anime = animation(); anime && anime->clip()) baseSpeed = getSpeed();
}

void ObjectAnimator::onStart() {
    if (!playOnAwake) return;
    dir = 1;
    startPlay();
}

float ObjectAnimator::getLength() const {
    const Ref<Animation> anime = animation();
    return anime ? anime->length() : 0;
}

float ObjectAnimator::getSpeed() const {
    const Ref<Animation> anime = animation();
    return anime ? anime->speed() : 0;
}

// Counts the passes from 0 again but keeps `dir`, so the caller chooses the direction beforehand.
void ObjectAnimator::startPlay() {
    playCount = 0;
    startPass();
}

void ObjectAnimator::StartPlay() {
    playAudio(audioAction);
    startPlay();
}

void ObjectAnimator::startPass() {
    const Ref<Animation> anime = animation();
    // Returns before `activated` is set, so an animator without a clip stays idle instead of
    // finishing at once.
    if (!require(anime, "Animation") || !require(anime->clip(), "clip")) return;
    activated = true;
    if (dir == 0) dir = 1;
    // A backward pass runs down from the end of the clip, so a clip of 2 seconds starts at 2.
    anime->setTime(dir < 0 ? anime->length() : 0);
    // With a base speed of 2 and a `speedRate` of 1.5, a forward pass runs at 3 and a backward one
    // at -3.
    anime->setSpeed(baseSpeed * speedRate * static_cast<float>(dir));
    anime->play();
    lastStartTime = now();
}

void ObjectAnimator::stopPlay() {
    dir = 0;
    if (const Ref<Animation> anime = animation()) anime->stop();
    activated = false;
    // `dir` and `activated` are already cleared, so a callback may start a new play without having
    // it undone here.
    callIfSet(onFinishAction);
    if (alive()) callIfSet(onFinishActionId, objectId());
    if (alive()) SendMessage(onFinishMessage);
}

// Goes from 0 to 1, from 1 to -1 and from -1 to 1. A turn does not go on from the current frame:
// the new pass begins at its own end of the clip, and the count starts afresh.
void ObjectAnimator::onTapAction() {
    dir = dir == 0 ? 1 : -dir;
    startPlay();
}

void ObjectAnimator::Update_This() {
    if (!activated) return;
    // While the clip plays there is nothing to decide; everything below happens between passes.
    if (const Ref<Animation> anime = animation(); !anime || anime->isPlaying()) return;
    // A stop was asked for during the pass. The pass has now run out, so the finish is reported
    // only here.
    if (dir == 0) {
        stopPlay();
        if (!alive() || dir == 0) return;
    }
    // Counted from the start of the pass, not from its end. After a pass of 2 seconds a delay of 3
    // leaves a gap of 1 second, and a delay of 1 leaves none. The finish after the last pass waits
    // for it too.
    if (since(lastStartTime) < delayAnimation) return;
    isLoop ? continueLoop() : countPass();
}

void ObjectAnimator::continueLoop() {
    // With `frontAndBack` a turn is complete only after the backward pass, so there is one notice
    // for every two passes.
    if (!frontAndBack || dir < 0) reportLoop();
    // Whoever counts the turns stops the loop from within the notice.
    if (!alive() || dir == 0) return;
    if (frontAndBack) dir = -dir;
    startPass();
}

// With a `playNumber` of 3 and no `frontAndBack`, the count goes to 1 and 2, each starting another
// pass, and at 3 the play stops. The first pass is always played, so 0 acts like 1. With
// `frontAndBack` the forward pass is not counted, and `dir` stays at -1 afterwards.
void ObjectAnimator::countPass() {
    if (frontAndBack && dir > 0) {
        dir = -1;
        startPass();
    } else if (++playCount < playNumber) {
        startPass();
    } else {
        stopPlay();
    }
}

// The message goes out before the callbacks, and any of the three may destroy this object or stop
// the loop.
void ObjectAnimator::reportLoop() {
    SendMessage(onLoopMessage);
    if (alive()) callIfSet(onLoopAction);
    if (alive()) callIfSet(onLoopActionId, objectId());
}

// The tests are separate, not alternatives, so a text set in several fields acts for each of them
// in this order, with the stop last.
void ObjectAnimator::CatchMessage(std::string_view message) {
    if (message == messageToStart) activateOnTap();
    // The tap turns the direction round, so these two set the opposite one.
    if (alive() && message == messageToForward) {
        dir = -1;
        activateOnTap();
    }
    if (alive() && message == messageToBack) {
        dir = 1;
        activateOnTap();
    }
    if (alive() && message == messageToStop) requestStop();
}

// A clip that loops by itself never stops playing, so `Update_This` would wait for its end in
// vain; it is stopped at once. Any other clip plays on to its end.
void ObjectAnimator::requestStop() {
    dir = 0;
    const Ref<Animation> anime = animation();
    if (anime && anime->clip() && anime->clip()->loop) stopPlay();
}

// ObjectAnimatorClass

void ObjectAnimatorClass::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("onFinishMessage", onFinishMessage);
    fields.add("onLoopMessage", onLoopMessage);
    fields.add("messageToStart", messageToStart);
    fields.add("isLoop", isLoop);
    fields.add("frontAndBack", frontAndBack);
    // These operations call virtual methods, so a derived animator such as the fade answers with
    // its own versions.
    fields.operation("Play", [this] { Play(); });
    fields.operation("Stop", [this] { Stop(); });
    fields.operation("Pause", [this] { Pause(); });
    fields.operation("UnPause", [this] { UnPause(); });
}

void ObjectAnimatorClass::CatchMessage(std::string_view message) {
    if (message == messageToStart) activateOnTap();
}

// ObjectAnimatorFade

void ObjectAnimatorFade::describe(Fields& fields) {
    ObjectAnimatorClass::describe(fields);
    fields.add("fadeTime", fadeTime);
    fields.add("alphaFrom", alphaFrom);
    fields.add("alphaTo", alphaTo);
    fields.add("playOnAwake", playOnAwake);
    fields.operation("fadeUp", [this] { fadeUp(); });
    fields.operation("fadeDown", [this] { fadeDown(); });
}

void ObjectAnimatorFade::setAlpha(float a) {
    if (const Ref<Renderer> renderer = object().get<Renderer>()) renderer->setAlpha(a);
}

// Without a renderer the answer is 1, while `setAlpha` then does nothing.
float ObjectAnimatorFade::getAlpha() const {
    const Ref<Renderer> renderer = object().get<Renderer>();
    return renderer ? renderer->alpha() : 1;
}

// The starting alpha is set even when nothing plays on awake, so the object waits at the foot of
// its ramp.
void ObjectAnimatorFade::onStart() {
    setAlpha(alphaFrom);
    if (playOnAwake) activateOnTap();
}

// A tap during a ramp is ignored. A paused ramp keeps its `da`, so a tap does not restart that
// either.
void ObjectAnimatorFade::onTapAction() {
    if (da == 0) fadeUp();
}

void ObjectAnimatorFade::Update_This() {
    if (pause || da == 0 || !require(object().get<Renderer>(), "Renderer")) return;
    const float wholeRamp = signOf(da);  // for a fade that takes no time
    // The step is a share of the whole range from 0 to 1. At speed 1 with a `fadeTime` of 2, a
    // frame of 0.5 seconds adds 0.25, so a ramp from 0 to 1 takes four such frames.
    const float step = divideOr(da * dt(), fadeTime, wholeRamp);
    // Needs `alphaFrom` to be no greater than `alphaTo`; otherwise the result is `alphaTo`
    // whatever the step.
    const float a = std::min(alphaTo, std::max(alphaFrom, getAlpha() + step));
    setAlpha(a);
    // Exact comparison works because the clamp returns the limit itself. The sign of `da` matters
    // too: a ramp that has just left the top has not arrived there.
    if (a == alphaTo && da > 0) reachTop();
    if (alive() && a == alphaFrom && da < 0) reachBottom();
}

// `isLoop` plays no part here: without `frontAndBack` the ramp ends at the top even when it is
// set. `da` is cleared before the message, so a receiver can start a new ramp.
void ObjectAnimatorFade::reachTop() {
    if (frontAndBack) {
        da = -da;
    } else {
        da = 0;
        SendMessage(onFinishMessage);
    }
}

// Reached by `fadeDown` and by the way back of a `frontAndBack` ramp. With `isLoop` a `da` of -1
// becomes 1 and the ramp climbs again.
void ObjectAnimatorFade::reachBottom() {
    SendMessage(isLoop ? onLoopMessage : onFinishMessage);
    da = isLoop ? -da : 0;
}

// ObjectAnimationPlayer

void ObjectAnimationPlayer::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("clips", clips);
    fields.add("messagesToStart", messagesToStart);
    fields.operation<int>("Play", [this](int clipIndex) { Play(clipIndex); });
    fields.operation("Stop", [this] { Stop(); });
}

void ObjectAnimationPlayer::onCreate() {
    TouchObject::onCreate();
    object().getOrAdd<Animation>();
}

void ObjectAnimationPlayer::Play(int clipIndex) {
    anime = object().get<Animation>();
    // A bad index leaves `n` alone, so the next tap still plays the clip that was due.
    if (clipIndex < 0 || clipIndex >= std::ssize(clips)) {
        Stop();
        return;
    }
    n = clipIndex;
    PlayAnimation(anime, clips[n]);
}

void ObjectAnimationPlayer::Stop() {
    if (anime) anime->stop();
}

void ObjectAnimationPlayer::onTapAction() {
    // An empty list must end here, because the remainder below would divide by 0.
    if (!require(clips, "clips")) return;
    PlayAnimation(object().get<Animation>(), clips.at(n));
    // With three clips the taps play 0, 1, 2 and then 0 again. After `Play(2)` the next tap plays
    // clip 2 and moves on to 0.
    n = (n + 1) % static_cast<int>(clips.size());
}

void ObjectAnimationPlayer::CatchMessage(std::string_view message) {
    Log::debug("{} catch message {}", object().name, message);
    // Goes through the whole list, so if a text occurs twice, the later clip replaces the earlier
    // one. A message whose index has no clip stops the animation through `Play`.
    for (int i = 0; i < std::ssize(messagesToStart); ++i) {
        if (messagesToStart[i] == message) Play(i);
    }
}

// ObjectAnimatorTrigger

void TriggerPair::describe(Fields& fields) {
    fields.add("message", message);
    fields.add("trigger", trigger);
    fields.add("audio", audio);
}

void ObjectAnimatorTrigger::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("animator", animator);
    fields.add("triggerPairs", triggerPairs);
}

// Sorts the pairs by message once, with one randomizer for each group. Three pairs with the same
// message make one group of three, and the second and third are skipped. The groups are copies, so
// later changes to `triggerPairs` have no effect.
void ObjectAnimatorTrigger::onStart() {
    for (const TriggerPair& pair : triggerPairs) {
        if (triggers.contains(pair.message)) continue;
        const std::vector<TriggerPair>& pairs = triggers[pair.message] = GetTriggers(pair.message);
        randoms.emplace(pair.message, Randomizer(static_cast<int>(pairs.size())));
    }
}

std::vector<TriggerPair> ObjectAnimatorTrigger::GetTriggers(std::string_view message) const {
    std::vector<TriggerPair> pairs = triggerPairs;
    std::erase_if(pairs, [message](const TriggerPair& pair) { return pair.message != message; });
    return pairs;
}

const TriggerPair* ObjectAnimatorTrigger::GetRandromTrigger(std::string_view message) {
    const auto found = triggers.find(message);
    if (found == triggers.end()) return nullptr;
    const auto& [key, pairs] = *found;
    // No group is empty, because each key was taken from a pair that belongs to it. The pointer
    // stays good since the groups are only filled at the start.
    return &pairs[randoms.at(key).GetRandom()];
}

void ObjectAnimatorTrigger::CatchMessage(std::string_view message) {
    const TriggerPair* pair = GetRandromTrigger(message);
    // Messages without pairs are dropped before the animator is required, so unrelated messages
    // raise no complaint.
    if (!pair || !require(animator, "animator")) return;
    animator->trigger(pair->trigger);
    playAudio(pair->audio);
}

// ObjectAnimateOnSpeed

void ObjectAnimateOnSpeed::describe(Fields& fields) {
    fields.add("anime", anime);
    fields.add("rate", rate);
}

void ObjectAnimateOnSpeed::onStart() {
    if (!anime) Log::error("{}: \"anime\" is missing", path());
    lastPos = object().position();
}

void ObjectAnimateOnSpeed::onFrame() {
    const Vec3 moved = object().position() - lastPos;
    // The length covers all axes but the sign comes from x alone. A move of (-3, 4, 0) in 0.5
    // seconds is a speed of 10 to the left, so a `rate` of 0.1 gives -1.
    if (anime) anime->setSpeed(signOf(moved.x) * divideOr(length(moved), dt()) * rate);
    lastPos = object().position();
}

// ObjectAnimatorOnMove

void ObjectAnimatorOnMove::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("rate", rate);
}

void ObjectAnimatorOnMove::onStart() {
    lastPos = object().localPosition();
    lastTime = now();
    anime = object().get<Animation>();
    if (!anime) return;
    // The clip is started but held at speed 0, so it stands still until the object moves.
    anime->setSpeed(0);
    anime->play();
}

void ObjectAnimatorOnMove::onFrame() {
    if (!anime) return;
    const Vec3 position = object().localPosition();
    // Avoids dividing by 0 when no time has passed; the speed then stays as it was. With a `rate`
    // of 1 on each axis, a move of (2, 1, 0) in 0.5 seconds gives 3 / 0.5 = 6.
    if (const float elapsed = since(lastTime); elapsed > 0) {
        SetAnimationSpeed(anime, dot(position - lastPos, rate) / elapsed);
    }
    lastPos = position;
    lastTime = now();
}
