#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Running.h"

/// Looks along its object's z axis, with y up; the object's scale doesn't matter. The world is drawn as the
/// main camera sees it.
class Camera final : public Component {
public:
    using RunningList = Running<Camera>;

    bool orthographic = true;
    /// Half the height that an orthographic camera shows.
    float orthographicSize = 384;
    /// The upright angle that a perspective camera shows.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 2000;
    Color background{0, 0, 0, 1};

    /// Of the running cameras tagged "MainCamera", the one that has run longest; empty when there is none.
    static Ref<Camera> main();

    // A screen point is in pixels from the bottom-left corner, and a viewport point runs from (0, 0) there to
    // (1, 1). The z of both is the distance in front of the camera.

    Vec3 worldToScreen(Vec3 world) const;
    Vec3 worldToViewport(Vec3 world) const;
    Vec3 screenToWorld(Vec3 point) const;
    /// From the near plane into the scene.
    Ray screenRay(Vec2 point) const;

    Vec3 forward() const;
    /// From the camera's own space to clip space.
    Mat4 projection() const;
    /// From the world to clip space.
    Mat4 worldToClip() const;

    void describe(Fields& fields) override;

private:
    /// Half the width and height that are seen at that distance.
    Vec2 halfViewAt(float distance) const;
};
