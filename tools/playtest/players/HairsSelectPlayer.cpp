/*
 * Carries the first reachable tray item whose outline of the same index is active onto that
 * outline, one a call, or lets a frame pass.
 */
#include "minigames/GameHairsSelect.h"
#include "playtest/players/Players.h"
#include "sprites/TouchObject.h"

void playHairsSelect(const GameHairsSelect& game, Child& child) {
    for (size_t i = 0; i < game.trayItems().size(); ++i) {
        const Object &outline = *game.outlines()[i], &thing = game.trayItems()[i]->object();
        if (!outline.active() || !Spot(thing).reachable()) continue;
        child.wait(1);  // lets the tray come to rest
        child.carry(thing, outline.position());
        return;
    }
    child.waitFrame();
}
