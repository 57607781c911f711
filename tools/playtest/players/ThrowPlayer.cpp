/*
 * Waits for an item, pulls the slingshot back and leaves the aiming and release to aimAndLetGo.
 */
#include "minigames/GameThrow.h"
#include "playtest/players/Aiming.h"
#include "playtest/players/Players.h"

void playThrow(const GameThrow& game, Child& child) {
    constexpr Vec2 FIRST_PULL{-100, -80};

    child.waitUntil([&] { return game.isItemWaiting(); });
    child.wait(1);  // watches where the mark goes
    const Vec2 slingshot = game.object().find(game.catapultName)->xy();
    // The target is checked after the waits, since it is dereferenced below.
    if (!game.target() || !child.press(slingshot)) return;
    child.moveTo(slingshot + FIRST_PULL);
    aimAndLetGo(child, game.traceDots(), game.target()->xy(), -0.2f);
}
