#pragma once

#include <string>
#include <vector>

#include "minigames/ThrowingGame.h"

/// A slingshot, pulled back from anywhere on the screen. It is loaded on `messageToStart`, and ends by
/// sending `onFinishMessage` or `onFailMessage`, which the scene leads to `messageToWin` and `messageToFail`.
/// Rated by time.
class GameThrow final : public ThrowingGame {
public:
    /// Where a flight begins. The trace ends on the floor when this is level with the game's object.
    std::string catapultName;
    /// Its clip runs from rest to the full pull.
    std::string catapultAnimatorName;
    std::string itemPlaceName;
    /// One dot of the trace.
    Ref<Object> traceItem;
    int traceItemCount = 20;
    /// The pull that gives `catapultMaxSpeed`.
    float catapultRadius = 200;

    void describe(Fields& fields) override;

    /// Empty unless a release would throw.
    const std::vector<Ref<Object>>& traceDots() const { return trace; }

private:
    void Init() override;
    void Update_This() override;
    void onPauseStart() override;

    void Restart() override;
    void onNextItem() override { addThrowItem(itemPlace); }
    void onSeriesFinished() override { SendMessage(onFinishMessage); }
    void onSeriesFailed() override { SendMessage(onFailMessage); }

    void pullTo(Vec2 point);
    void slacken();
    void endPull();
    void ThrowItem();
    void updateAnimation(float rate);
    void redrawTrace(Vec3 v);

    Ref<Animation> catapultAnimator;
    Ref<Object> itemPlace;
    bool isTouched = false;
    Vec2 startTouchPos{0};
    /// Zero while a release would throw nothing.
    Vec3 throwVelocity{0};
};
