#pragma once

#include "platform/content/Fields.h"

/// Moves its object, usually the camera, after a target without leaving `range`. It keeps its depth.
class FollowTo final : public Component {
public:
    Ref<Object> target;
    float speed = 1000;
    Rect range;

    void describe(Fields& fields) override;

    /// Goes one frame's way or, with `now`, all of it.
    void Follow(bool now);
    void Follow(Vec3 posTo, bool now);
    void PlaceTo(Vec3 pos) { object().setXY(pos); }

private:
    void onFrame() override { Follow(false); }
};
