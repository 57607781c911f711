/*
 * Places the pointer under the mouse on each update, except while a tap's pause lasts.
 */
#include "sprites/MousePointer.h"

#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

void MousePointer::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("dz", dz);
    fields.add("busyDT", busyDT);
}

void MousePointer::onGlobalTouchAction() {
    if (isBusy() || isTouched) return;
    Log::debug("{} tap", object().name);
    if (!Anime()) return;
    Anime()->trigger("tap");
    isTouched = true;
    busyTime = now() + busyDT;
}

void MousePointer::Update_This() {
    // A press that comes during the pause is marked as answered too, so holding it does not set
    // off a tap when the pause ends. Letting go clears the mark.
    isTouched = isGlobalTouch() && (isTouched || isBusy());
    if (isBusy()) return;
    const Ref<Camera> camera = Camera::main();
    // Without a main camera the pointer keeps its depth.
    const float z = camera ? camera->object().position().z + dz : object().position().z;
    object().setPosition({screenToWorld2(input().mousePosition()), z});
}

Ref<Animator> MousePointer::Anime() {
    if (!anime) anime = object().get<Animator>();
    return anime;
}
