#pragma once

#include <vector>

#include "minigames/GameCatapult_Avatar.h"
#include "scenes/Game.h"

class FollowTo;
class ProgressBar;
class TouchObject;

/// A diver jumps from a platform toward the finger, and opens the targets that lie on the way. Rated by time.
class GameCatapult final : public Game {
public:
    /// The game sets its range from left to right, so that the view stays within `gameRange`.
    Ref<FollowTo> cameraFolower;
    Ref<ProgressBar> progress;
    /// A child of the platform.
    Ref<GameCatapult_Avatar> avatar;
    Ref<Object> avatarsPlatform;
    /// The length of one step.
    float avatarsPlatformSpeed = 200;
    Rect avatarsPlatformRange;
    /// An entry is emptied when its target has been opened.
    GameCatapult_Avatar::Targets targets;
    Ref<TouchObject> touchArea;
    Rect gameRange{-860, -500, 1720, 1000};

    void describe(Fields& fields) override;

    void OnPlatformLeft() { OnPlatform(-1); }
    void OnPlatformRight() { OnPlatform(1); }

private:
    void Init() override;
    void StartGame() override;
    void Update_This() override;
    void onPauseStart() override;

    void initFollower();
    bool isAiming() const { return complete && avatar->GetState() == GameCatapult_Avatar::State::Prepare; }
    void OnAreaTouched();
    void OnPlatform(int dir);
    void OnTargetCatched(int id);

    /// Whether the scene has all that the game needs.
    bool complete = false;
    /// From the diver to the finger.
    Vec2 prepareDV{0};
};
