/*
 * Lays an active copy of a model over a holder, and fades a button in over half a second.
 */
#include "minigames/Overlays.h"

#include "core/ObjBase.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float BUTTON_FADE_TIME = 0.5f;

}  // namespace

Object& addOverlay(Object& holder, Object& model, float depth) {
    Object& copy = model.clone(holder);
    copy.setLocalPosition({0, 0, depth});
    copy.setLocalRotation(NO_ROTATION);
    copy.setLocalScale(Vec3(1));
    copy.setActive(true);
    ObjBase::RedrawSprite(copy);
    return copy;
}

void showFinishButton(Object& button) {
    button.setActive(true);
    // Starts from unseen, or there would be nothing to fade in.
    ObjBase::SetAlpha(button, 0);
    Tween::fadeTo(button, 1, BUTTON_FADE_TIME);
}
