/*
 * Changes pictures over time or by distance. AnimatedSpriteRenderer runs on a chain of waits: Play
 * shows a picture and schedules step, which moves on and calls Play again. AnimationCaders shifts
 * a sprite's texture region frame by frame, starting from the region found in onStart. AlfaDistCam
 * sets the alpha of its sprites from their distance to a camera.
 */
#include "sprites/SpriteEffects.h"

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "sprites/Sprite2D.h"

void AnimatedSpriteRenderer::describe(Fields& fields) {
    fields.add("image", image);
    fields.add("caders", caders);
    fields.add("startOnAwake", startOnAwake);
    fields.add("oneWay", oneWay);
    fields.add("caderDelay", caderDelay);
    fields.add("lastCaderDelay", lastCaderDelay);
    fields.add("delay", delay);
}

void AnimatedSpriteRenderer::onEnable() {
    if (startOnAwake) Play();
}

void AnimatedSpriteRenderer::Play() {
    if (caders.empty()) return;
    if (dir == 0) dir = 1;
    show();
    const float wait = n == 0 ? delay : n == last() && dir > 0 ? lastCaderDelay : caderDelay;
    // Cancels the pending step first, so that calling Play twice cannot leave two chains running.
    nextStep.cancel();
    nextStep = after(wait, [this] { step(); });
}

// A direction of 0 makes the next Play run forward; n is kept, so it resumes at the same picture.
void AnimatedSpriteRenderer::Stop() {
    dir = 0;
    nextStep.cancel();
}

void AnimatedSpriteRenderer::Reset() {
    Stop();
    n = 0;
    show();
}

// With three pictures the order is 0, 1, 2, 2, 1, 0, 1, the last one being shown again as it turns
// back. With oneWay it is 0, 1, 2, 0, since reaching 0 sets the direction forward.
void AnimatedSpriteRenderer::step() {
    n += dir;
    if (n > last()) {
        n = oneWay ? 0 : last();
        dir = -1;
    }
    if (n == 0) dir = 1;
    Play();
}

void AnimatedSpriteRenderer::show() {
    // Also covers an empty list, where last() is -1.
    if (n > last()) return;
    if (image) {
        image->picture = caders[n];
    } else if (const Ref<SpriteRenderer> sprRenderer = object().get<SpriteRenderer>()) {
        sprRenderer->picture = caders[n];
    }
}

void AnimationCaders::describe(Fields& fields) {
    fields.add("texSize", texSize);
    fields.add("cadersNumber", cadersNumber);
    fields.add("cadersPadding", cadersPadding);
    fields.add("speed", speed);
}

void AnimationCaders::onStart() {
    Log::debug("Animation start!");
    spr = object().get<Sprite2D>();
    if (!spr) {
        Log::error("no sprite2D!");
        return;
    }
    firstTexCoords = spr->TextureCoords();
    Log::debug("{}", object().name);
}

void AnimationCaders::onFrame() {
    if (!spr) return;
    const int cader = static_cast<int>(currFloat);
    // The sprite's size doubles as the frame size in pixels. A texture 512 wide with frames of 100
    // has 5 columns, so frame 7 is in row 1, column 2, and a padding of 2 shifts it by 204, 102.
    const int columns = static_cast<int>(divideOr(texSize.x, spr->size.x));
    const int row = columns == 0 ? 0 : cader / columns;
    const Vec2 corner =
        firstTexCoords.min() + (spr->size + Vec2(cadersPadding)) * Vec2(cader - columns * row, row);
    spr->TextureCoords({corner.x, corner.y, firstTexCoords.width, firstTexCoords.height});
    // Needed because TextureCoords only stores the region.
    spr->UpdateMesh();

    currFloat += dt() * speed;
    if (currFloat >= cadersNumber) currFloat = 0;
}

void AlfaDistCam::describe(Fields& fields) {
    fields.add("viewCamera", viewCamera);
    fade.describe(fields);
    fields.add("sprites", sprites);
}

void AlfaDistCam::onFrame() {
    // Looked up in each frame, so a change of main camera is followed. Without a camera the alphas
    // stay as they are.
    const Ref<Camera> camera = viewCamera ? viewCamera : Camera::main();
    if (!camera) return;
    const Vec3 eye = camera->object().position();
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        if (sprite) sprite->setAlpha(fade.alphaAt(distance(eye, sprite->object().position())));
    }
}
