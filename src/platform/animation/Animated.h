#pragma once

#include "platform/animation/Pose.h"
#include "platform/scene/Running.h"

/// What `Animation` and `Animator` share: a pose that moves late in each frame, and stands while the
/// component doesn't run.
class Animated : public Component {
public:
    using RunningList = Running<Animated>;

    void describe(Fields& fields) override;

    /// The engine's frame calls this.
    static void stepAll();

protected:
    /// Moves on by that many seconds and shows the pose.
    virtual void animate(float seconds) = 0;

    /// The share of the first clip that is skipped, and the speed of clips. With these, copies of one thing
    /// don't move in step.
    float phase = 0;
    float baseSpeed = 1;
    Pose pose;
};
