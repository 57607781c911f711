/*
 * Passes the input of each frame on to the hooks, callbacks and events of the touched object.
 * `onFrame` asks the shared controller what was hit and compares ids with its own object;
 * `activateOnTouch` and `activateOnTap` then run their chains of reactions. The static queries
 * read the same controller but don't create it, so before there is one they answer with empty
 * values. The lock count and the controller are kept in the engine's state, and so are shared by
 * all touch objects.
 */
#include "sprites/TouchObject.h"

#include "core/Camera2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Callback.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "sprites/TouchObjectController.h"

namespace {

struct TouchState {
    int locks = 0;
    Ref<TouchObjectController> sampler;
};

const TouchObjectController* sampler() {
    return TouchObject::touchObjectController().get();
}

}  // namespace

void TouchObject::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("onTapMessage", onTapMessage);
    fields.add("audioAction", audioAction);
    fields.add("onTapEvent", onTapEvent);
    fields.add("onTouchEvent", onTouchEvent);
    fields.operation("activateOnTap", [this] { activateOnTap(); });
}

void TouchObject::onCreate() {
    // Sampling starts with the controller, so it is made here and not at the first frame.
    TouchObjectController::need();
}

void TouchObject::onFrame() {
    // The count must be balanced: at -1 the next `Lock` would only bring it to 0, which doesn't
    // lock.
    if (frozen || locks_count() > 0) return;
    const TouchObjectController& touches = TouchObjectController::need();
    const int id = object().id();
    const Vec2 slide = touches.slideSize();
    const bool sliding = slide != Vec2(0);

    if (touches.isGlobalTouch()) onGlobalTouchAction();
    // A hook may delete or deactivate the object, hence `running()` before each further one; `id`
    // and `slide` were fetched before the first hook.
    if (running() && touches.isTouchID(id)) activateOnTouch();
    if (running() && touches.isTapID(id)) activateOnTap();
    if (running() && sliding && touches.isSlideID(id)) onSlideAction(slide);
    if (running() && sliding) onGlobalSlideAction(slide);
    if (running()) Update_This();
}

void TouchObject::activateOnTouch() {
    onTouchAction();
    // Each step may delete this component, after which its fields must not be read.
    if (alive()) callIfSet(onTouchActionExtern);
    if (alive()) callIfSet(onTouchActionExternId, object().id());
    if (alive()) onTouchEvent();
}

void TouchObject::activateOnTap() {
    // The hook comes before the sound so that it can choose `audioAction` for this very tap, as
    // `TouchObjectExtended` does.
    onTapAction();
    if (alive() && audioAction) playAudioClip(audioAction);
    if (alive() && onTapMessageOn) SendMessage(onTapMessage);
    if (alive()) callIfSet(onTapActionExtern);
    if (alive()) callIfSet(onTapActionExternId, object().id());
    if (alive()) onTapEvent();
}

void TouchObject::playAudioClip(Asset<AudioClip> clip) {
    if (mute()) return;
    GetAudioSource().setClip(std::move(clip));
    playAudio();
}

int& TouchObject::locks_count() {
    return engine().state<TouchState>().locks;
}

Ref<TouchObjectController>& TouchObject::touchObjectController() {
    return engine().state<TouchState>().sampler;
}

bool TouchObject::isGlobalTouch() {
    return sampler() && sampler()->isGlobalTouch();
}

bool TouchObject::isTouchID(int id) {
    return sampler() && sampler()->isTouchID(id);
}

bool TouchObject::isTapID(int id) {
    return sampler() && sampler()->isTapID(id);
}

bool TouchObject::isTapID() {
    return sampler() && sampler()->isTapID();
}

bool TouchObject::isSlideID(int id) {
    return sampler() && sampler()->isSlideID(id);
}

Vec2 TouchObject::getTouchPointScreen() {
    return sampler() ? sampler()->getTouchPointScreen() : NULL_VECTOR2;
}

Vec2 TouchObject::getTouchPoint() {
    return sampler() ? sampler()->getTouchPoint() : NULL_VECTOR2;
}

std::span<const Vec2> TouchObject::getTouchPointList() {
    return sampler() ? sampler()->getTouchPointList() : std::span<const Vec2>();
}

std::vector<int> TouchObject::getTouchedIds() {
    return sampler() ? sampler()->getTouchedIds() : std::vector<int>();
}

std::vector<Ref<Object>> TouchObject::getTouchedObjects() {
    return sampler() ? sampler()->getTouchedObjects() : std::vector<Ref<Object>>();
}

int TouchObject::hitID(Vec2 screenPoint) {
    return sampler() ? sampler()->hitID(screenPoint) : 0;
}

Ref<Object> TouchObject::hitObject(Vec2 pointScreen, float radius) {
    return sampler() ? sampler()->hitObject(pointScreen, radius) : nullptr;
}

float TouchObject::getRate() {
    return Camera2D::unitsPerPixel();
}

Vec2 TouchObject::screenToWorld2(Vec2 screenXY) {
    const Ref<Camera> camera = Camera::main();
    const Vec2 middle(screen().width / 2, screen().height / 2);
    // With 0.5 units to the pixel, a screen of 800 by 600 and the camera at (10, 0), the point
    // (500, 300) becomes (60, 0).
    return (camera ? camera->object().xy() : Vec2(0)) + getRate() * (screenXY - middle);
}
