#pragma once

#include "core/DistanceFade.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

class Camera;
class SpriteRenderer;

/// Turns a flat picture about one axis toward the camera, and fades it with the distance. After the start it
/// makes no turn of a right angle or more, so it doesn't swing round as the camera passes.
class LookAtCamera final : public Component {
public:
    /// The main camera when empty.
    Ref<Camera> viewCamera;
    Vec3 axis = Z_AXIS;
    /// The object's own direction that is turned toward the camera.
    Vec3 viewDir = Y_AXIS;

    /// The distance leaves height out.
    bool fadeFar = true;
    DistanceFade fade;

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void onFrame() override { look(false); }

    void look(bool atAnyAngle);
    Quat rotationToward(Vec3 toCamera) const;

    Ref<SpriteRenderer> sprite;
};
