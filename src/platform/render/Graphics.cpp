/*
 * Fills one draw list per frame and passes it to the backend, if one is attached. `step` and
 * `screenshot` both go through `draw`, which takes the list from `takeover` or from the scene.
 */
#include "platform/render/Graphics.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/Engine.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldPainter.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/render/gl/OffscreenBackend.h"

void Graphics::attachToCurrentContext() {
    // Destroys the old backend before the new one is built.
    detach();
    backend = std::make_unique<GlBackend>();
}

void Graphics::attachOffscreen() {
    detach();
    backend = std::make_unique<OffscreenBackend>();
}

void Graphics::draw() {
    if (takeover) {
        // Nothing has emptied the list here, so the takeover must call `begin` itself.
        takeover(list);
    } else {
        listScene();
    }
    if (backend) backend->draw(list, viewport());
}

void Graphics::listScene() {
    const Ref<Camera> camera = Camera::main();
    list.begin(camera ? camera->background : Color{0, 0, 0, 1});
    if (camera) engine().state<WorldPainter>().paint(list, *camera, sky.get());
    // Replaces the camera's view and turns depth off, so it must come after the world and before
    // the listeners.
    list.setView(glm::ortho(0.0f, screen().size().x, 0.0f, screen().size().y));
    onDrawOverlay.raise(list);
}

Bitmap Graphics::screenshot() {
    if (!backend) {
        attachOffscreen();
        drawsEveryFrame = false;
    }
    draw();
    return backend->readPixels(viewport());
}

void Graphics::step() {
    if (backend && drawsEveryFrame) draw();
}

Rect Graphics::viewport() const {
    // The screen starts above the bar, so the picture is shifted up by its height.
    return {0, static_cast<float>(screen().barHeight), screen().size().x, screen().size().y};
}

Graphics& graphics() {
    return engine().state<Graphics>();
}
