/*
 * Makes one move a call: taps the helper if there is one, else carries the first misplaced tile
 * home, else taps the finish button.
 */
#include "minigames/GamePuzzle.h"
#include "playtest/players/Players.h"

void playPuzzle(const GamePuzzle& game, Child& child) {
    if (const Ref<GamePuzzle_Helper> hand = game.object().getBelow<GamePuzzle_Helper>()) {
        child.wait(2);  // watches it first
        child.tap(*hand);
        return;
    }
    for (const GamePuzzle::Tile& tile : game.tiles()) {
        if (tile.isAt(tile.home)) continue;
        // The home is in the parent's space and has to be turned into a world point.
        child.carry(tile.object(), tile.object().parent()->toWorld(tile.home));
        child.waitUntil([&] { return !tile.drag->IsBack(); });
        return;
    }
    if (game.buttonFinish) child.tap(*game.buttonFinish);
}
