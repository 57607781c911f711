#pragma once

#include <algorithm>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

class Camera;

/// Keeps its object's camera showing exactly the height that the scenes are laid out for, so that the visible
/// width follows the screen's shape.
class Camera2D final : public Component {
public:
    static constexpr int targetWidth = 1024;
    static constexpr int targetHeight = 768;

    /// Half the height that the camera shows.
    static float getViewSize() { return std::min(getTargetScreenWidth(), getTargetScreenHeight()) / 2; }
    /// World units to a pixel of the screen, for the main camera or, without one, for a camera of this kind.
    static float unitsPerPixel();
    /// The screen in those units.
    static Vec2 visibleSize();

private:
    void onCreate() override;
    void onFrame() override { SetUniform(); }

    static float getTargetScreenWidth() { return targetWidth; }
    static float getTargetScreenHeight() { return targetHeight; }
    void SetUniform();

    Ref<Camera> camera;
};
