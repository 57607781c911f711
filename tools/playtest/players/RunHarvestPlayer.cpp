/*
 * Moves the runner one lane at a time towards the lane of the nearest item, unless an obstacle is
 * close in the lane it would enter. Each call reads the scene afresh and ends in one tap or a
 * frame's wait.
 */
#include <algorithm>

#include "minigames/GameRunHarvest.h"
#include "platform/scene/Scene.h"
#include "playtest/players/Players.h"

namespace {

/// How far the ground moves, at most, while the runner crosses a lane.
constexpr float CROSSING = 220;

}  // namespace

void playRunHarvest(const GameRunHarvest& game, Child& child) {
    const float runnerX = game.object().find(game.walkerName)->xy().x;
    const auto ahead = [&](const Ref<Object>& thing) { return thing->xy().x - runnerX; };
    const auto laneOf = [&](const Ref<Object>& thing) { return game.getNearestNWay(thing->xy().y); };
    const auto inSight = [&](std::string_view tag) {
        std::vector<Ref<Object>> things = scene().findAllWithTag(tag);
        std::erase_if(things, [&](const Ref<Object>& thing) {
            // A thing level with the runner, or behind it by up to itemRadius, still counts.
            return ahead(thing) < -game.itemRadius || !isOnScreen(*Spot(thing->position()).locate());
        });
        return things;
    };

    const std::vector<Ref<Object>> items = inSight(game.itemsTag);
    const int wanted = items.empty() ? game.lane() : laneOf(std::ranges::min(items, {}, ahead));
    // From lane 0 with an item in lane 2 the step is 1, so only lane 1 is checked for obstacles.
    // One 200 ahead blocks the move, one 220 ahead does not.
    const int step = std::clamp(wanted - game.lane(), -1, 1);
    const bool blocked = std::ranges::any_of(inSight(game.obstaclesTag), [&](const Ref<Object>& obstacle) {
        return laneOf(obstacle) == game.lane() + step && ahead(obstacle) < CROSSING;
    });
    if (step == 0 || blocked) return child.waitFrame();
    child.tap(*game.object().find(step > 0 ? "button-up" : "button-down"));
}
