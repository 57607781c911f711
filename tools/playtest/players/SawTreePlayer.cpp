/*
 * Presses on the worker and strokes from side to side until the tree is sawn through, then lifts.
 */
#include "minigames/GameSawTree.h"
#include "playtest/players/Players.h"

void playSawTree(const GameSawTree& game, Child& child) {
    const Object& worker = *game.object().find(game.workerName);
    child.react();
    if (game.isSawnThrough() || !child.press(worker)) return;
    const Vec2 halfStroke(game.slideToSaw / 2, 0);
    // With a slideToSaw of 100 the strokes end 50 to either side of the worker.
    for (float side = 1; !game.isSawnThrough(); side = -side) child.moveTo(worker.xy() + side * halfStroke);
    child.lift();
}
