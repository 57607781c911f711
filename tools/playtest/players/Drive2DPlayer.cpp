/*
 * Dodges the first obstacle found within the gap ahead, by tapping the button for the other side.
 */
#include "minigames/GameDrive2D.h"
#include "minigames/GameDriveVehicle.h"
#include "platform/scene/Scene.h"
#include "playtest/players/Players.h"

namespace {

/// From the middle of the vehicle to that of an obstacle.
constexpr float ALARMING_GAP = 480;

}  // namespace

void playDrive2D(const GameDrive2D& game, Child& child) {
    for (const Ref<Object>& obstacle : scene().findAllWithTag("OBSTACLE")) {
        const Vec2 way = obstacle->xy() - game.vehicle->object().xy();
        // An obstacle at x 700 is 500 ahead of a vehicle at 200, and so is left for later.
        if (game.isDodging() || way.x < 0 || way.x > ALARMING_GAP) continue;
        child.tap(*game.object().find(way.y < 0 ? "button-up" : "button-down"));
        return;
    }
    child.waitFrame();
}
