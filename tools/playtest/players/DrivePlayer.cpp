#include <algorithm>

#include "behaviours/Rotations.h"
#include "minigames/GameDrive.h"
#include "minigames/GameDriveVehicle.h"
#include "playtest/players/Players.h"

namespace {

constexpr float GRIP_RADIUS = 100;
constexpr float WIDEST_HEADING = 45;
constexpr float WHEEL_DEGREES_A_SECOND = 200;

/// Below this, in units a second, the vehicle is seen to stand still, and its course is where it points.
constexpr float STANDING_SPEED = 30;
/// How long it stands before the child turns away from what holds it.
constexpr float STUCK_SECONDS = 1;
/// The most that a turn away lasts, when the vehicle won't get going.
constexpr float TURN_AWAY_SECONDS = 4;

struct Sight {
    /// False until the first look has sunk in, while the wheel is held as it is.
    bool seen = false;
    /// Where the arrow points, which leans from the way that the vehicle is going.
    float wanted = 0;
    float speed = 0;
    float heading = 0;
};

Sight look(const GameDrive& game) {
    const Vec3 going = game.vehicle->Velocity();
    const float speed = length(Vec2(going.x, going.z));
    const float course = speed < STANDING_SPEED ? game.heading() : angleOf({going.z, going.x});
    // Straight on when it points back to something that was missed.
    const float lean = -angleFromTo(0, game.pointer->localAngle());
    const float wanted = std::abs(lean) > 90 ? 0 : course + lean;
    return {.seen = true,
            .wanted = std::clamp(angleFromTo(0, wanted), -WIDEST_HEADING, WIDEST_HEADING),
            .speed = speed,
            .heading = game.heading()};
}

/// The other way from where it points now; a vehicle pointing straight on turns either way.
float awayFrom(float heading) {
    const float along = angleFromTo(0, heading);
    return std::abs(along) < 5 ? WIDEST_HEADING : -signOf(along) * WIDEST_HEADING;
}

}  // namespace

/// Follows the arrow. When the vehicle is held by a rock or the edge, the child turns the other way until it
/// moves again, and then follows the arrow once more.
void playDrive(const GameDrive& game, Child& child) {
    const Object& wheel = game.rule->object();
    float grip = 90;
    const auto rim = [&] {
        return Spot::onElement(wheel, wheel.xy() + directionOf(grip) * GRIP_RADIUS * pixelsPerUnit());
    };
    child.react();
    if (!child.press(rim())) return;
    Reaction<Sight> seen;
    double movedAt = now();
    bool turningAway = false;
    float away = 0;
    double turnedAt = 0;
    while (game.isStarted()) {
        const Sight sight = seen(look(game));
        if (!sight.seen) {
            child.moveToward(rim());
            continue;
        }
        const bool going = sight.speed >= STANDING_SPEED;
        if (going) movedAt = now();
        if (!turningAway && since(movedAt) > STUCK_SECONDS) {
            turningAway = true;
            away = awayFrom(sight.heading);
            turnedAt = now();
        } else if (turningAway && ((going && std::abs(angleFromTo(sight.heading, away)) < 5) ||
                                   since(turnedAt) > TURN_AWAY_SECONDS)) {
            turningAway = false;
            movedAt = now();
        }
        const float turn = angleFromTo(game.heading(), turningAway ? away : sight.wanted) / game.ruleRate;
        const float reach = WHEEL_DEGREES_A_SECOND * dt();
        grip += std::clamp(turn, -reach, reach);
        child.moveToward(rim());
    }
}
