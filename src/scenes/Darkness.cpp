/*
 * Fades the screen to dark and back by firing animator triggers, and reports the end of a fade
 * after `fadeTime`. Messages and direct calls meet in `fade`, which sets the state at once and
 * leaves the finish message and the caller's action to a timer. After a fade the state stays
 * `Show` or `Hide`, and that is how `isUp` knows where the curtain is.
 */
#include "scenes/Darkness.h"

#include "platform/animation/Animator.h"
#include "platform/base/Callback.h"

void Darkness::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("fadeTime", fadeTime);
    fields.add("messageToStart", messageToStart);
    fields.add("messageToFadeUp", messageToFadeUp);
    fields.add("messageToFadeDown", messageToFadeDown);
    fields.add("messageFadeUpFinish", messageFadeUpFinish);
    fields.add("messageFadeDownFinish", messageFadeDownFinish);
    fields.add("fullOnAwake", fullOnAwake);
    fields.add("animator", animator);
    fields.add("triggerShow", triggerShow);
    fields.add("triggerHide", triggerHide);
    fields.add("triggerFull", triggerFull);
}

Ref<Darkness>& Darkness::Instance() {
    return engine().state<Ref<Darkness>>();
}

void Darkness::onCreate() {
    if (Instance()) Log::error("Darkness.Instance already exists");
    Instance() = this;
}

void Darkness::onStart() {
    if (fullOnAwake) SetState(State::Full);
}

void Darkness::CatchMessage(std::string_view message) {
    // If the same text also serves as `messageToFadeDown`, the later call finds the curtain on its
    // way down and does nothing.
    if (message == messageToStart && state == State::Full) FadeDown();
    if (message == messageToFadeUp) FadeUp();
    if (message == messageToFadeDown) FadeDown();
}

void Darkness::FadeUp(std::function<void()> onCompleteAction) {
    fade(true, std::move(onCompleteAction));
}

void Darkness::FadeDown(std::function<void()> onCompleteAction) {
    fade(false, std::move(onCompleteAction));
}

void Darkness::fade(bool up, std::function<void()> onComplete) {
    if (up == isUp()) return callIfSet(onComplete);
    SetState(up ? State::Show : State::Hide);
    // The timer runs by `fadeTime` and not by the animation, so the two lengths should match.
    after(fadeTime, [this, up, onComplete] {
        SendMessage(up ? messageFadeUpFinish : messageFadeDownFinish);
        callIfSet(onComplete);
    });
}

void Darkness::SetState(State newState) {
    // Ignored altogether, so the previous state remains.
    if (newState == State::Hided) return;
    state = newState;
    if (!animator) return;
    animator->trigger(state == State::Show ? triggerShow : state == State::Hide ? triggerHide : triggerFull);
}
