/*
 * Converts between world, viewport and screen, and builds the matrices for drawing. Both
 * directions rest on `halfViewAt`, so they agree for either kind of projection. Depth is the
 * distance along the view direction, in world units.
 */
#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Engine.h"
#include "platform/content/Fields.h"
#include "platform/device/Screen.h"

Ref<Camera> Camera::main() {
    for (Camera& camera : Running<Camera>::walk()) {
        if (camera.object().tag == "MainCamera") return camera;
    }
    return nullptr;
}

Vec3 Camera::worldToScreen(Vec3 world) const {
    return worldToViewport(world) * Vec3(screen().size(), 1);
}

Vec3 Camera::worldToViewport(Vec3 world) const {
    const Vec3 seen = conjugate(object().rotation()) * (world - object().position());
    // With a half width of 4, x = 2 gives (0.5 + 1) / 2 = 0.75. Behind a perspective camera the
    // half size is negative, which mirrors x and y.
    const Vec2 half = halfViewAt(seen.z);
    return {(divideOr(seen.x, half.x) + 1) / 2, (divideOr(seen.y, half.y) + 1) / 2, seen.z};
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    const Vec2 middle = screen().size() / 2.0f;
    // On a screen 800 wide with a half width of 4, pixel 600 gives 200 * 4 / 400 = 2.
    const Vec2 seen = (Vec2(point) - middle) * (halfViewAt(point.z) / middle);
    return object().position() + object().rotation() * Vec3(seen, point.z);
}

Ray Camera::screenRay(Vec2 point) const {
    const Vec3 origin = screenToWorld({point, nearClip});
    // Orthographic rays run parallel; perspective ones spread, so two depths of the same pixel
    // give the direction.
    return {origin, orthographic ? forward() : unit(screenToWorld({point, farClip}) - origin)};
}

Vec3 Camera::forward() const {
    return object().rotation() * Z_AXIS;
}

Mat4 Camera::projection() const {
    const Vec2 half = halfViewAt(nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Mat4 Camera::worldToClip() const {
    // Moves the camera to the origin first, then undoes its rotation.
    return projection() * translate(mat4_cast(conjugate(object().rotation())), -object().position());
}

void Camera::describe(Fields& fields) {
    fields.add("orthographic", orthographic);
    fields.add("orthographicSize", orthographicSize);
    fields.add("fieldOfView", fieldOfView);
    fields.add("nearClip", nearClip);
    fields.add("farClip", farClip);
    fields.add("background", background);
}

Vec2 Camera::halfViewAt(float distance) const {
    // The field of view is the full vertical angle: 60 degrees at distance 10 gives 10 * tan(30°),
    // about 5.77.
    const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView / 2));
    return {height * screen().aspect(), height};
}
