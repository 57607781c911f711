/*
 * Holds the camera's height in world units steady and converts screen pixels to those units.
 */
#include "core/Camera2D.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"

float Camera2D::unitsPerPixel() {
    const Ref<Camera> mainCamera = Camera::main();
    // `orthographicSize` is half the height, hence the 2: a size of 384 on 1536 pixels gives 0.5.
    return 2 * (mainCamera ? mainCamera->orthographicSize : getViewSize()) / screen().size().y;
}

Vec2 Camera2D::visibleSize() {
    return screen().size() * unitsPerPixel();
}

void Camera2D::onCreate() {
    camera = object().getOrAdd<Camera>();
    camera->orthographic = true;
    SetUniform();
}

void Camera2D::SetUniform() {
    if (camera) camera->orthographicSize = getViewSize();
}
