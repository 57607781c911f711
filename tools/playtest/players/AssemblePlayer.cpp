/*
 * Carries the first active tray part to the target of the same index, one part a call, and taps
 * the OK button, if there is one, when no part is left.
 */
#include "minigames/GameAssemble.h"
#include "playtest/players/Players.h"
#include "sprites/TouchObject.h"

void playAssemble(const GameAssemble& game, Child& child) {
    child.waitUntil([&] { return !game.isCopyOut(); });
    for (size_t i = 0; i < game.trayItems().size(); ++i) {
        const Object& part = game.trayItems()[i]->object();
        if (!part.active()) continue;
        child.wait(1);  // looks for its outline
        child.carry(part, game.targets[i]->position());
        return;
    }
    if (game.buttonOk) child.tap(*game.buttonOk);
}
