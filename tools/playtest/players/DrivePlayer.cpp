#include <algorithm>

#include "behaviours/Rotations.h"
#include "minigames/GameDrive.h"
#include "minigames/GameDriveVehicle.h"
#include "playtest/players/Players.h"

namespace {

constexpr float GRIP_RADIUS = 100;
constexpr float WIDEST_HEADING = 45;
constexpr float WHEEL_DEGREES_A_SECOND = 200;

/// Where the arrow points, which leans from the way that the vehicle is going. Straight on when it points
/// back to something that was missed.
float wantedHeading(const GameDrive& game) {
    const float lean = -angleFromTo(0, game.pointer->localAngle());
    if (std::abs(lean) > 90) return 0;
    const Vec3 going = game.vehicle->Velocity();
    return std::clamp(angleOf({going.z, going.x}) + lean, -WIDEST_HEADING, WIDEST_HEADING);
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
