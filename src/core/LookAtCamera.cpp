/*
 * Turns the object toward the camera at the start and again each frame, and sets the alpha of a
 * sprite found at the start. The turn and the fade use the same offset to the camera, but a
 * refused turn doesn't stop the fade.
 */
#include "core/LookAtCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/content/Fields.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr float WIDEST_TURN = 90;

// A quaternion and its negative are the same rotation, hence `abs`; `min` keeps rounding from
// pushing `acos` out of its domain, which would give NaN.
float degreesBetween(Quat a, Quat b) {
    return glm::degrees(2 * std::acos(std::min(std::abs(dot(a, b)), 1.0f)));
}

}  // namespace

void LookAtCamera::describe(Fields& fields) {
    fields.add("viewCamera", viewCamera);
    fields.add("axis", axis);
    fields.add("viewDir", viewDir);
    fields.add("fadeFar", fadeFar);
    fade.describe(fields);
}

void LookAtCamera::onStart() {
    sprite = object().getBelow<SpriteRenderer>();
    look(true);
}

void LookAtCamera::look(bool atAnyAngle) {
    const Ref<Camera> mainCamera = Camera::main();
    if (!mainCamera) return;
    const Vec3 toCamera = (viewCamera ? viewCamera : mainCamera)->object().position() - object().position();
    const Quat rotation = rotationToward(toCamera);
    if (atAnyAngle || degreesBetween(rotation, object().rotation()) < WIDEST_TURN)
        object().setRotation(rotation);
    if (fadeFar && sprite) sprite->setAlpha(fade.alphaAt(std::hypot(toCamera.x, toCamera.z)));
}

Quat LookAtCamera::rotationToward(Vec3 toCamera) const {
    // Without its part along the axis, the offset asks only for a turn about that axis.
    const Vec3 inPlane = toCamera - project(toCamera, axis);
    // Opposite directions leave the axis of the turn open.
    const Vec3 normal = unit(cross(viewDir, inPlane));
    return turnAbout(normal == Vec3(0) ? axis : normal, angleBetween(viewDir, inPlane));
}
