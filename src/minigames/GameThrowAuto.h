#pragma once

#include <string>
#include <vector>

#include "minigames/ThrowingGame.h"
#include "scenes/MistakeRating.h"

class ObjectAnimator;

/// Launchers throw the items by themselves, and the scene lets the child move the target. Rated by misses, of
/// which more are allowed after fails in a row.
class GameThrowAuto final : public ThrowingGame {
public:
    // Within each launcher.
    static constexpr const char* catapultName = "CATAPULT";
    static constexpr const char* itemPlaceName = "ITEM-PLACE";

    std::vector<Asset<AudioClip>> audioOnTarget;
    std::vector<Asset<AudioClip>> audioOnLost;
    /// Each throws toward the middle of the world when the clip of its `Animation` ends.
    std::vector<std::string> launcherNames;
    float catapultMinSpeed = 50;
    /// These two count up from the horizontal.
    float catapultMinAngle = 30;
    float catapultMaxAngle = 45;
    float targetRadius = 100;

    void describe(Fields& fields) override;

private:
    void Init() override;
    void StartGame() override;
    int currStars() override { return rating.stars(); }

    void Restart() override;
    void onTarget(int id) override;
    void onFloor() override;
    void onNextItem() override { Prepare(); }
    void onSeriesFinished() override { GameWin(currStars(), "missed", missCount()); }
    void onSeriesFailed() override { GameFail(); }

    void Prepare();
    Object& getRandomLauncher() const { return *dice().pick(launchers); }
    Vec3 throwVelocity() const;
    void ThrowItem();

    std::vector<Ref<Object>> launchers;
    /// Of the launcher whose turn it is.
    Ref<ObjectAnimator> windUp;
    MistakeRating rating;
    Randomizer randomTargetAudio;
    Randomizer randomLostAudio;
};
