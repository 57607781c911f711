/*
 * Moves a track past a vehicle whose own motion comes from its dodging clips. Each step derives
 * the speed from the way covered and the time since the last bump, shifts the track by it, and
 * then settles whether the drive is lost, won or goes on. Bumps arrive through the vehicle's
 * collision callback, which is hooked up when play starts; the ids they leave in `bumpedIds` give
 * both the lives and the stars.
 */
#include "minigames/GameDrive2D.h"

#include <algorithm>
#include <cmath>

#include "minigames/GameDriveVehicle.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Callback.h"
#include "scenes/MistakeRating.h"
#include "sprites/ProgressCanvas.h"

void GameDrive2D::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("progressDistance", progressDistance);
    fields.add("progressLife", progressLife);
    fields.add("vehicle", vehicle);
    fields.add("vehicleAnimator", vehicleAnimator);
    fields.add("vehicleUpTrigger", vehicleUpTrigger);
    fields.add("vehicleUpAudio", vehicleUpAudio);
    fields.add("vehicleUpTime", vehicleUpTime);
    fields.add("vehicleDownTrigger", vehicleDownTrigger);
    fields.add("vehicleDownAudio", vehicleDownAudio);
    fields.add("vehicleDownTime", vehicleDownTime);
    fields.add("track", track);
    fields.add("acceleration", acceleration);
    fields.add("speedMin", speedMin);
    fields.add("speedMax", speedMax);
    fields.add("distMax", distMax);
    fields.add("bumpCountMax", bumpCountMax);
    fields.add("bumpAudios", bumpAudios);
    fields.operation("OnUp", [this] { OnUp(); });
    fields.operation("OnDown", [this] { OnDown(); });
}

bool GameDrive2D::hasParts() {
    return require(progressDistance, "progressDistance") && require(progressLife, "progressLife") &&
           require(vehicle, "vehicle") && require(vehicleAnimator, "vehicleAnimator") &&
           require(track, "track");
}

void GameDrive2D::Init() {
    if (!hasParts()) return;
    progressDistance->Set(0, distMax);
    progressLife->Init(bumpCountMax, bumpCountMax);
}

// The ramp and the start position are set before the base class starts play, so the way is
// measured from here. A handler already on the vehicle is kept and runs first.
void GameDrive2D::StartGame() {
    if (hasParts()) {
        bumpTime = now();
        trackStartPos = track->position();
        vehicle->onCollide = [this, earlier = vehicle->onCollide](Object& obj) {
            callIfSet(earlier, obj);
            OnVehicleBump(obj);
        };
    }
    Game::StartGame();
}

int GameDrive2D::currStars() {
    return bumpCountMax > 0 ? MistakeRating::starsFor(bumps(), bumpCountMax) : 0;
}

void GameDrive2D::SetVehicleTrigger(std::string_view trigger, const Asset<AudioClip>& clip, float seconds) {
    if (isDodging() || !vehicleAnimator) return;
    playAudio(clip);
    vehicleAnimator->trigger(trigger);
    busyTime = now() + seconds;
}

// An obstacle costs one life however often it is touched, because inserting its id a second time
// fails and ends the call.
void GameDrive2D::OnVehicleBump(Object& obj) {
    if (!obj.alive() || !bumpedIds.insert(obj.id()).second) return;
    Log::debug("bump");
    bumpTime = now();
    playAudio(rndBumpAudios.pick(bumpAudios));
}

float GameDrive2D::Speed() const {
    return std::lerp(speedMin, speedMax, divideOr(covered(), distMax));
}

// Zero right after a bump, then growing up to the limit. With the defaults the limit halfway is
// 750, reached after 750 / 100 = 7.5 seconds; 3 seconds after a bump the speed is 300.
Vec2 GameDrive2D::velocity() const {
    const float secondsToLimit = divideOr(Speed(), length(acceleration));
    return acceleration * std::min(since(bumpTime), secondsToLimit);
}

void GameDrive2D::Update_This() {
    if (!started || finished || !hasParts()) return;
    track->moveBy(Vec3(-velocity() * dt(), 0));
    progressDistance->SetCount(covered());
    const int lives = bumpCountMax - bumps();
    progressLife->SetCount(lives);
    // Lives come first, so losing the last one in the step that crosses the end still fails.
    if (lives <= 0) {
        GameFail();
    } else if (covered() > distMax) {
        finished = true;
        GameWin(currStars(), "damages", bumps());
    }
}
