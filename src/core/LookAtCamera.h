#pragma once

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

    /// The alpha goes from `alfaFrom` to `alfaTo` between the two distances, which leave height out.
    bool fadeFar = true;
    float alfaFrom = 1;
    float alfaTo = 0;
    float alfaDistFrom = 800;
    float alfaDistTo = 1000;

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void onFrame() override { look(false); }

    void look(bool atAnyAngle);
    Quat rotationToward(Vec3 toCamera) const;
    void fade(float distance);

    Ref<SpriteRenderer> sprite;
};
