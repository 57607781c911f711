/*
 * Drives a vehicle along +z by physics while the child steers it with a turning rule. Collisions
 * only record what was collected or bumped; Update_This then reads these records each frame, shows
 * the counts, fails the level when no hits are left, and otherwise pushes the vehicle on until
 * arrive rates the run. Init prepares the counters with the rule locked, and Go subscribes to the
 * rule before unlocking it.
 */
#include "minigames/GameDrive.h"

#include <algorithm>
#include <optional>

#include "behaviours/Rotations.h"
#include "minigames/GameDriveVehicle.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/scene/Scene.h"
#include "scenes/MistakeRating.h"
#include "sprites/ProgressCanvas.h"

namespace {

// Drops the height, so that distances and directions are measured on the ground plane.
Vec3 flattened(Vec3 v) {
    return {v.x, 0, v.z};
}

/// False when it is there already.
template <class Item>
bool addOnce(std::vector<Item>& items, const Item& item) {
    if (std::ranges::find(items, item) != items.end()) return false;
    items.push_back(item);
    return true;
}

}  // namespace

void GameDrive::describe(Fields& fields) {
    Game::describe(fields);
    fields.add("progress", progress);
    fields.add("progressStars", progressStars);
    fields.add("rule", rule);
    fields.add("ruleRate", ruleRate);
    fields.add("vehicle", vehicle);
    fields.add("vehicleForce", vehicleForce);
    fields.add("vehicleMaxSpeed", vehicleMaxSpeed);
    fields.add("maxDist", maxDist);
    fields.add("obstacleTag", obstacleTag);
    fields.add("obstacleAudios", obstacleAudios);
    fields.add("maxBumpCount", maxBumpCount);
    fields.add("collectTag", collectTag);
    fields.add("collectSound", collectSound);
    fields.add("skyBox", skyBox);
    fields.add("pointer", pointer);
    fields.add("pointerDots", pointerDots);
    fields.add("pointerDotRadius", pointerDotRadius);
}

bool GameDrive::isEquipped() {
    return require(progress, "progress") && require(progressStars, "progressStars") &&
           require(rule, "rule") && require(vehicle, "vehicle") && require(pointer, "pointer");
}

void GameDrive::Init() {
    if (!isEquipped()) return;
    rule->Lock(true);
    progress->Set(0, maxDist);
    collectCountMax = static_cast<int>(scene().findAllWithTag(collectTag).size());
    if (collects()) initCounters(collectCountMax, 0);
    if (ratesHits()) initCounters(maxBumpCount, maxBumpCount);
    vehicle->onCollide = [this](Object& obj) { OnVehicleCollide(obj); };
    graphics().sky = skyBox;
}

void GameDrive::Go() {
    Game::Go();
    if (!isEquipped()) return;
    rule->onRotate.subscribe(*this, [this](float da) { OnRuleRotate(da); });
    rule->Unlock();
}

void GameDrive::initCounters(int most, int count) {
    progressStars->Init(most, static_cast<float>(count));
    if (interFace) interFace->SetProgressCircle(most, count);
}

void GameDrive::showCount(int count) {
    progressStars->SetCount(static_cast<float>(count));
    if (interFace) interFace->SetProgressCircle(count);
}

void GameDrive::OnRuleRotate(float da) {
    // The heading is summed up here and written as a whole rotation about the y axis, so any tilt
    // from a collision is undone at the next turn.
    vehicleAngle += angleFromTo(0, da) * ruleRate;
    vehicle->object().setRotation(turnAbout(Y_AXIS, vehicleAngle));
}

void GameDrive::OnVehicleCollide(Object& obj) {
    // The tag is tested first, so addOnce records only matching objects. Touching the same thing
    // again neither counts nor plays this sound twice.
    if (obj.tag == collectTag && addOnce<Ref<Object>>(collected, obj)) {
        obj.setActive(false);
        playAudio(collectSound);
    }
    if (obj.tag == obstacleTag && addOnce(bumpedIds, obj.id()))
        playAudio(rndObstacleAudio.pick(obstacleAudios));
    // Unlike the sounds above, the object's own clip plays at every collision.
    if (const Ref<AudioSource> source = obj.get<AudioSource>()) playAudio(source->clip());
}

void GameDrive::Update_This() {
    if (!started || finished || !isEquipped() || !require(vehicle->rigid, "the vehicle's RigidBody")) return;
    UpdatePointer();
    if (collects()) showCount(collectedCount());
    if (ratesHits()) {
        // Several new hits can fall between two frames, so the rest is held at 0: with 3 allowed
        // and 4 hits, 0 is shown instead of -1.
        const int left = std::max(maxBumpCount - hits(), 0);
        showCount(left);
        if (left == 0) {
            GameFail();
            // Stops further updates, and the return keeps a vehicle that failed in this frame from
            // arriving as well.
            finished = true;
            return;
        }
    }
    drive();
    // Progress is the world z alone, so driving sideways adds nothing.
    const float way = vehicle->object().position().z;
    way < maxDist ? progress->SetCount(way) : arrive();
}

void GameDrive::drive() {
    RigidBody& body = *vehicle->rigid;
    const Vec3 push = vehicle->object().rotation() * Z_AXIS * vehicleForce;
    // Compares only the speed along the heading, so a vehicle at full speed can still be steered:
    // moving at the maximum along x with its nose along z, it has 0 in that direction and is
    // pushed. The next line then trims the whole velocity, falling included.
    if (dot(body.velocity(), unit(push)) < vehicleMaxSpeed) body.addForce(push);
    if (length(body.velocity()) > vehicleMaxSpeed) body.setVelocity(unit(body.velocity()) * vehicleMaxSpeed);
}

void GameDrive::arrive() {
    if (collects()) {
        // Reaching the end with nothing collected is a failure.
        currStars() > 0 ? GameWin(currStars(), "missed", collectCountMax - collectedCount()) : GameFail();
    } else {
        ratesHits() ? GameWin(currStars(), "damages", hits()) : GameWin();
    }
    finished = true;
}

// Points at the nearest waypoint that has not been passed. Coming within pointerDotRadius marks
// one as passed for good, and with none left the pointer keeps its last rotation.
void GameDrive::UpdatePointer() {
    std::optional<Vec3> toGoal;
    for (const Ref<Object>& waypoint : pointerDots) {
        if (!waypoint || std::ranges::find(passedPointerDots, waypoint) != passedPointerDots.end()) continue;
        const Vec3 way = flattened(waypoint->position() - vehicle->object().position());
        if (length(way) < pointerDotRadius) {
            passedPointerDots.push_back(waypoint);
        } else if (!toGoal || length(way) < length(*toGoal)) {
            toGoal = way;
        }
    }
    if (!toGoal) return;
    const Vec3 course = unit(flattened(vehicle->Velocity()));
    const float angle = angleBetween(course, *toGoal);
    // The angle alone does not tell the side, so the x of the two unit vectors decides, which
    // works while both point towards +z. For a course of (0, 0, 1) and a goal at (1, 0, 1), the
    // pointer turns by -45 degrees.
    pointer->setLocalRotation(turnAbout(Z_AXIS, unit(*toGoal).x > course.x ? -angle : angle));
}

int GameDrive::currStars() {
    // Of 5 things, 1 earns one star, 2 to 4 earn two, and only all 5 earn MAX_STARS.
    if (collects()) return collectedCount() >= collectCountMax ? MAX_STARS : std::min(collectedCount(), 2);
    return ratesHits() ? MistakeRating::starsFor(hits(), maxBumpCount) : 0;
}
