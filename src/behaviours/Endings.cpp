/*
 * Each component waits for its own cue to end its object or bring it to a standstill. A message or
 * a tap to delete only sets a flag; the per-frame step does the deleting, and holds back while the
 * object still sounds, so that the sound is not cut off. The phone check acts at the start step,
 * and freezing at once.
 */
#include "behaviours/Endings.h"

#include <utility>

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "sprites/AnimatedSprite.h"

void ObjectDestroyOnFinish::onStart() {
    anime = object().get<AnimatedSprite>();
}

void ObjectDestroyOnFinish::onFrame() {
    // The flag's old value is tested, so the first call does no more than set it.
    if (std::exchange(started, true) && !isAnythingPlaying()) Delete();
}

bool ObjectDestroyOnFinish::isAnythingPlaying() const {
    const Ref<Animation> clips = object().get<Animation>();
    return (anime && anime->isPlaying()) || (clips && clips->isPlaying()) || isSounding(object());
}

void ObjectDestroyOnMessage::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("messageToDestroy", messageToDestroy);
}

void ObjectDestroyOnMessage::CatchMessage(std::string_view message) {
    if (message == messageToDestroy) killThis = true;
}

void ObjectDestroyOnMessage::onFrame() {
    if (killThis && !isSounding(object())) Delete();
}

void ObjectDestroyOnTap::Update_This() {
    if (toKill && !isSounding(object())) Delete();
}

void ObjectDestroyOnOS::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("onAndroid", onAndroid);
    fields.add("oniOS", oniOS);
}

void ObjectDestroyOnOS::onStart() {
    // A phone that is not an Android one goes by `oniOS`.
    if (device().isPhone() && (device().isAndroid() ? onAndroid : oniOS)) Delete();
}

void ObjectFreeze::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("messageToStart", messageToStart);
}

void ObjectFreeze::CatchMessage(std::string_view message) {
    if (message == messageToStart) freeze();
}
