#include "minigames/GamePeeling.h"
#include "playtest/players/Players.h"

// One stroke for each piece of peel, in the middle of the directions that peel.
void playPeeling(const GamePeeling& game, Child& child) {
    const Vec2 stroke = directionOf((game.dragAngleMin + game.dragAngleMax) / 2) * game.maxDragDist;
    for (const Ref<Object>& layer : game.layers()) {
        const std::optional<Vec2> from = layer ? Spot(*layer).locate() : std::nullopt;
        if (!from || !game.isStarted()) continue;
        child.drag(*layer, Spot::onScreen(*from + stroke * pixelsPerUnit()));
        return;
    }
}
