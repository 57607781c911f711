/*
 * Changes how visible objects are. `ObjectFade` works out its alpha anew in each frame,
 * `ObjectFadeTween` and `ObjectBlink` start a tween and choose the next step when it completes,
 * and `ObjectHider` switches renderers and colliders on and off. Messages start the fades, and so
 * do taps for `ObjectFade` and `ObjectBlink`. While `started` holds, further start messages and
 * taps have no effect.
 */
#include "behaviours/Fades.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/render/Fade.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"

namespace {

template <class T>
void enableAllBelow(Object& top, bool enabled) {
    for (const Ref<T>& each : top.getAllBelow<T>(Object::Search::All)) each->setEnabled(enabled);
}

}  // namespace

void AlphaSwing::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("startOnAwake", startOnAwake);
    fields.add("loop", loop);
    fields.add("fadeTime", fadeTime);
    fields.add("messageToStart", messageToStart);
    fields.add("alphaMin", alphaMin);
    fields.add("alphaMax", alphaMax);
    fields.add("fadeUpFirst", fadeUpFirst);
    fields.add("oneWay", oneWay);
    fields.add("disableColliderOnTransparent", disableColliderOnTransparent);
}

void ObjectFade::describe(Fields& fields) {
    AlphaSwing::describe(fields);
    fields.add("fadeChilds", fadeChilds);
    fields.add("messageFadeFinish", messageFadeFinish);
    fields.add("messageRiseFinish", messageRiseFinish);
    fields.add("blockTapAction", blockTapAction);
    fields.add("randomStartPhase", randomStartPhase);
    fields.operation("Go", [this] { Go(); });
}

void ObjectFade::onStart() {
    // Puts the object at its low end even if the fade is to start later, so that it does not jump
    // when the rise begins.
    if (fadeUpFirst) show(alphaMin);
    if (startOnAwake) Go();
}

void ObjectFade::CatchMessage(std::string_view message) {
    if (message == messageToStart && !started) activateOnTap();
}

void ObjectFade::onTapAction() {
    if (!started && !blockTapAction) Go();
}

void ObjectFade::Go() {
    // A start in the past puts the fade partway through its first cycle. Later cycles begin at 0,
    // since `endCycle` sets the time anew.
    startPhaseTime = now() - (randomStartPhase ? dice().between(0, cycleTime()) : 0);
    started = true;
}

void ObjectFade::Update_This() {
    if (!started) return;
    const float elapsed = since(startPhaseTime);
    if (elapsed >= cycleTime()) return endCycle();
    // Each way is a quarter of a sine period: with a `fadeTime` of 2 the wave is 0 at the start,
    // about 0.71 at 1 and 1 at 2, and then falls again. Fading down first uses 1 - 0.71 = 0.29
    // instead.
    const float wave = std::sin(divideOr(elapsed, fadeTime) * PI / 2);
    show(std::lerp(alphaMin, alphaMax, fadeUpFirst ? wave : 1 - wave));
}

void ObjectFade::endCycle() {
    // One way up ends at the top, and so does down and up again; the other two combinations end at
    // the bottom.
    const float end = oneWay == fadeUpFirst ? alphaMax : alphaMin;
    if (end == alphaMax) SendMessage(messageRiseFinish);
    if (alive() && end == alphaMin) SendMessage(messageFadeFinish);
    startPhaseTime = now();
    started = loop;
    show(end);
}

void ObjectFade::show(float alpha) {
    // A negative `alphaMin` counts as 0 here, whereas `ObjectFadeTween` replaces it by the current
    // alpha.
    alpha = std::max(0.0f, alpha);
    const auto showOwn = [&](Object& each) {
        setOwnAlpha(each, alpha);
        if (disableColliderOnTransparent) enableCollider(each, alpha > 0);
    };
    fadeChilds ? object().forTree(showOwn) : showOwn(object());
}

void ObjectFadeTween::describe(Fields& fields) {
    AlphaSwing::describe(fields);
    fields.add("fadeCountMax", fadeCountMax);
    fields.add("messageToStop", messageToStop);
    fields.operation("StartFade", [this] { StartFade(); });
}

void ObjectFadeTween::onStart() {
    if (fadeUpFirst && alphaMin >= 0) setTreeAlpha(object(), alphaMin);
    if (startOnAwake) StartFade();
}

void ObjectFadeTween::CatchMessage(std::string_view message) {
    if (message == messageToStart && !started) StartFade();
    if (message == messageToStop) stopFade();
}

float ObjectFadeTween::currentAlpha() const {
    return treeAlpha(object()).value_or(1);
}

void ObjectFadeTween::StartFade() {
    started = true;
    waysDone = 0;
    const float alpha = currentAlpha();
    // A negative limit takes the alpha found at this start and keeps it for later ones, as the
    // field itself is overwritten.
    if (alphaMax < 0) alphaMax = alpha;
    if (alphaMin < 0) alphaMin = alpha;
    if (fadeUpFirst && alpha > alphaMin) setTreeAlpha(object(), alphaMin);
    fadeToFurtherEnd();
}

// Going to the further end makes the ways alternate without a stored direction: between 0 and 1,
// an alpha of 1 leads to 0, and 0.3 leads to 1. Equal distances lead to `alphaMax`.
void ObjectFadeTween::fadeToFurtherEnd() {
    const float alpha = currentAlpha();
    fade(object(), std::abs(alpha - alphaMax) < std::abs(alpha - alphaMin) ? alphaMin : alphaMax);
}

// Descends only until it meets an object with an alpha of its own; what lies below that one gets
// no tween here.
void ObjectFadeTween::fade(Object& faded, float alpha) {
    if (ownAlpha(faded)) {
        Tween::fadeTo(faded, alpha, fadeTime).ease(Ease::Linear).then(*this, [this] { fadeComplete(); });
    } else {
        for (const Ref<Object>& child : faded.children()) fade(*child, alpha);
    }
}

void ObjectFadeTween::fadeComplete() {
    // The tweens of one way all end in the same frame, and count once.
    if (!started || lastCompleteTime == now()) return;
    lastCompleteTime = now();
    if (disableColliderOnTransparent) {
        const Ref<Collider> collider = object().get<Collider>();
        if (require(collider, "Collider")) collider->setEnabled(currentAlpha() > 0);
    }
    // A count covers a way and its return, so a `fadeCountMax` of 3 makes 6 ways, and 0 still
    // makes 2.
    const int ways = oneWay ? 1 : 2 * std::max(1, fadeCountMax);
    loop || ++waysDone < ways ? fadeToFurtherEnd() : stopFade();
}

// The running tween is not cut short: when it ends, `fadeComplete` finds `started` false and
// begins no other.
void ObjectFadeTween::stopFade() {
    Log::debug("stop fade");
    started = false;
}

void ObjectBlink::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("messageToStart", messageToStart);
    fields.add("blinkTime", blinkTime);
    fields.add("blinkCount", blinkCount);
    fields.add("alphaMin", alphaMin);
    fields.add("loop", loop);
    fields.add("ignoreTap", ignoreTap);
    fields.operation("StartBlink", [this] { StartBlink(); });
}

void ObjectBlink::CatchMessage(std::string_view message) {
    if (message == messageToStart && !started) StartBlink();
}

void ObjectBlink::onTapAction() {
    if (!ignoreTap && !started) StartBlink();
}

void ObjectBlink::StartBlink() {
    if (blinkCount <= 0) return;
    started = true;
    fadeTo(alphaMin);
}

void ObjectBlink::fadeTo(float alpha) {
    // A blink is a way down and a way up: a `blinkTime` of 1.2 with 3 blinks gives 1.2 / 6 = 0.2
    // for each way.
    const float seconds = divideOr(blinkTime, 2 * static_cast<float>(blinkCount));
    Tween::fadeTo(object(), alpha, seconds).then(*this, [this] { onFadeComplete(); });
}

void ObjectBlink::onFadeComplete() {
    // The alpha that was reached tells which way has ended; only a way up completes a blink.
    const bool isUp = GetAlpha() >= alphaMax;
    if (isUp && ++count >= blinkCount) {
        count = 0;
        started = loop;
    }
    if (started) fadeTo(isUp ? alphaMin : alphaMax);
}

void ObjectHider::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("hideAudio", hideAudio);
    fields.add("unhideAudio", unhideAudio);
    fields.add("hideOnAwake", hideOnAwake);
    fields.add("messageToSwitch", messageToSwitch);
    fields.add("messageToHide", messageToHide);
    fields.add("messageToUnhide", messageToUnhide);
}

void ObjectHider::onStart() {
    if (hideOnAwake) show(false);
}

void ObjectHider::CatchMessage(std::string_view message) {
    if (message == messageToSwitch) showWithSound(!visible);
    if (message == messageToHide) showWithSound(false);
    if (message == messageToUnhide) showWithSound(true);
}

// Earlier states are not remembered: showing also enables the renderers and colliders found here
// that were off before the hiding.
void ObjectHider::show(bool shown) {
    visible = shown;
    enableAllBelow<Renderer>(object(), shown);
    enableAllBelow<Collider>(object(), shown);
}

void ObjectHider::showWithSound(bool shown) {
    show(shown);
    const Asset<AudioClip>& clip = shown ? unhideAudio : hideAudio;
    playAudio(clip ? clip : audioAction);
}
