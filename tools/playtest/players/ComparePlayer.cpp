/*
 * Finds the first pair of items, matched by index, of which just one is active, and taps that one;
 * a call without a difference only waits.
 */
#include "minigames/GameCompare.h"
#include "playtest/players/Players.h"
#include "sprites/TouchObject.h"

void playCompare(const GameCompare& game, Child& child) {
    child.wait(1);  // looks from one picture to the other
    for (size_t i = 0; i < game.pic1->items.size(); ++i) {
        const Object &left = game.pic1->items[i]->object(), &right = game.pic2->items[i]->object();
        if (left.active() == right.active()) continue;
        child.tap(left.active() ? left : right);
        return;
    }
}
