#include <algorithm>

#include "behaviours/Rotations.h"
#include "minigames/GameDrive.h"
#include "minigames/GameDriveVehicle.h"
#include "playtest/players/Players.h"

namespace {

constexpr float GRIP_RADIUS = 100;
constexpr float WIDEST_HEADING = 45;
constexpr float WHEEL_DEGREES_A_SECOND = 200;
/// Aiming this far short of where a waypoint counts as passed has the vehicle in line before it gets there.
constexpr float RUN_UP = 300;
constexpr float SHORTEST_AIM = 500;

/// Toward the first waypoint ahead, or else straight on.
float wantedHeading(const GameDrive& game) {
    std::optional<Vec3> nearest;
    for (const Ref<Object>& waypoint : game.pointerDots) {
        Vec3 way = waypoint->position() - game.vehicle->object().position();
        way.z -= game.pointerDotRadius / 2;
        if (way.z > 0 && (!nearest || way.z < nearest->z)) nearest = way;
    }
    if (!nearest) return 0;
    const float heading = angleOf({std::max(nearest->z - RUN_UP, SHORTEST_AIM), nearest->x});
    return std::clamp(heading, -WIDEST_HEADING, WIDEST_HEADING);
}

}  // namespace

void playDrive(const GameDrive& game, Child& child) {
    const Object& wheel = game.rule->object();
    float grip = 90;
    const auto rim = [&] {
        return Spot::onElement(wheel, wheel.xy() + directionOf(grip) * GRIP_RADIUS * pixelsPerUnit());
    };
    child.react();
    if (!child.press(rim())) return;
    Reaction<float> seen;
    while (game.isStarted()) {
        const float turn = angleFromTo(game.heading(), seen(wantedHeading(game))) / game.ruleRate;
        const float reach = WHEEL_DEGREES_A_SECOND * dt();
        grip += std::clamp(turn, -reach, reach);
        child.moveToward(rim());
    }
}
