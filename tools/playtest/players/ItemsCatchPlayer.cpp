/*
 * Moves the catcher sideways under the first listed item that is still above it and reachable, one
 * tap a call, and otherwise waits a frame.
 */
#include <algorithm>

#include "minigames/GameItemsCatch.h"
#include "playtest/players/Players.h"

void playItemsCatch(const GameItemsCatch& game, Child& child) {
    const Object& catcher = *game.object().find(game.catcherName);
    const GameItemsCatch_Jumper& jumper = *catcher.get<GameItemsCatch_Jumper>();
    const auto next = std::ranges::find_if(game.flyingItems(), [&](const Ref<Object>& item) {
        return item->xy().y > catcher.xy().y && Spot(item->position()).reachable();
    });
    if (next == game.flyingItems().end() || jumper.isHopping()) return child.waitFrame();

    const float way = (*next)->xy().x - catcher.xy().x;
    // Close enough already: with a dv.x of 200, an item 90 to the side brings no tap.
    if (std::abs(way) < jumper.dv.x / 2) return child.waitFrame();
    child.tap(*game.object().find(way < 0 ? jumper.buttonLeft : jumper.buttonRight));
}
