#pragma once

#include <string>
#include <vector>

#include "scenes/Game.h"

class GameDriveVehicle;
class ObjectRotateUI;
class ProgressBar;
class ProgressBarUI;
struct Material;

/// A vehicle drives by itself toward `maxDist`, and the child steers it with a wheel: to the things that are
/// to be collected, past the obstacles, or both. Where there are things to collect, they alone give the
/// stars.
class GameDrive final : public Game {
public:
    /// The way gone.
    Ref<ProgressBarUI> progress;
    /// The things collected, or the hits that are left.
    Ref<ProgressBar> progressStars;

    /// The steering wheel, and the vehicle's degrees for each of its own.
    Ref<ObjectRotateUI> rule;
    float ruleRate = -0.5f;

    /// Needs a rigid body, whose drag decides how it handles and how soon it stops.
    Ref<GameDriveVehicle> vehicle;
    float vehicleForce = 10;
    float vehicleMaxSpeed = 100;
    /// The z at which the drive ends.
    float maxDist = 3300;

    std::string obstacleTag = "OBSTACLE";
    std::vector<Asset<AudioClip>> obstacleAudios;
    /// So many different obstacles fail the level. With 0, hits are not rated.
    int maxBumpCount = 0;

    std::string collectTag = "ITEM";
    Asset<AudioClip> collectSound;

    Asset<Material> skyBox;

    /// An arrow that points up while the vehicle heads for the nearest waypoint that it has not passed.
    Ref<Object> pointer;
    std::vector<Ref<Object>> pointerDots;
    float pointerDotRadius = 100;

    void describe(Fields& fields) override;

    /// In degrees to the right of z. Whole turns add up.
    float heading() const { return vehicleAngle; }

private:
    void Go() override;
    void Init() override;
    int currStars() override;
    void Update_This() override;

    void OnVehicleCollide(Object& obj);
    void OnRuleRotate(float da);
    void UpdatePointer();

    /// Reports the first thing that the scene lacks.
    bool isEquipped();
    void initCounters(int most, int count);
    void showCount(int count);
    void drive();
    void arrive();

    bool collects() const { return collectCountMax > 0; }
    bool ratesHits() const { return maxBumpCount > 0; }
    int collectedCount() const { return static_cast<int>(collected.size()); }
    int hits() const { return static_cast<int>(bumpedIds.size()); }

    int collectCountMax = 0;
    std::vector<Ref<Object>> passedPointerDots;
    std::vector<int> bumpedIds;
    std::vector<Ref<Object>> collected;
    float vehicleAngle = 0;
    Randomizer rndObstacleAudio;
};
