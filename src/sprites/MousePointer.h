#pragma once

#include "sprites/TouchObject.h"

class Animator;

/// A pointer that follows the mouse. On a press it fires its animator's trigger "tap", and holds still a
/// while.
class MousePointer final : public TouchObject {
public:
    /// How far it is from the camera.
    float dz = 1;
    /// The seconds that it holds still.
    float busyDT = 0.5f;

    void describe(Fields& fields) override;

private:
    void onGlobalTouchAction() override;
    void Update_This() override;

    Ref<Animator> Anime();
    bool isBusy() const { return now() < busyTime; }

    Ref<Animator> anime;
    double busyTime = -1;
    bool isTouched = false;  ///< the touch that is held has been answered
};
