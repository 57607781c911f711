#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/Game.h"

class Animator;
class GameDriveVehicle;
class ProgressBar;
class ProgressBarUI;

/// A track scrolls past a vehicle, which dodges up and down. Whatever it touches costs a life and stops it.
/// Rated by those bumps.
class GameDrive2D final : public Game {
public:
    Ref<ProgressBarUI> progressDistance;
    Ref<ProgressBar> progressLife;
    Ref<GameDriveVehicle> vehicle;
    /// Its clips move the vehicle out of the way and back.
    Ref<Animator> vehicleAnimator;
    std::string vehicleUpTrigger = "up";
    Asset<AudioClip> vehicleUpAudio;
    /// The seconds in which no other dodge begins.
    float vehicleUpTime = 1;
    std::string vehicleDownTrigger = "down";
    Asset<AudioClip> vehicleDownAudio;
    float vehicleDownTime = 1;
    Ref<Object> track;
    /// Points the way of travel; the track moves against it.
    Vec2 acceleration{100, 0};
    /// The speed limit at the start, and at the end.
    float speedMin = 500;
    float speedMax = 1000;
    float distMax = 0;
    int bumpCountMax = 5;
    std::vector<Asset<AudioClip>> bumpAudios;

    void describe(Fields& fields) override;

    void OnUp() { SetVehicleTrigger(vehicleUpTrigger, vehicleUpAudio, vehicleUpTime); }
    void OnDown() { SetVehicleTrigger(vehicleDownTrigger, vehicleDownAudio, vehicleDownTime); }

    /// The speed limit at the place that has been reached.
    float Speed() const;
    bool isDodging() const { return now() <= busyTime; }

private:
    void Init() override;
    void StartGame() override;
    int currStars() override;
    void Update_This() override;
    void onKeyboardUp() override { OnUp(); }
    void onKeyboardDown() override { OnDown(); }

    bool hasParts();
    void SetVehicleTrigger(std::string_view trigger, const Asset<AudioClip>& clip, float seconds);
    void OnVehicleBump(Object& obj);
    Vec2 velocity() const;
    float covered() const { return track ? distance(track->position(), trackStartPos) : 0; }
    int bumps() const { return static_cast<int>(bumpedIds.size()); }

    /// When the vehicle last stood still.
    double bumpTime = -1;
    Vec3 trackStartPos{0};
    double busyTime = -1;
    std::set<int> bumpedIds;
    Randomizer rndBumpAudios;
};
