#include "minigames/GameCutBranches.h"
#include "playtest/players/Players.h"

void playCutBranches(const GameCutBranches& game, Child& child) {
    Ref<Object> next;
    for (const Ref<Object>& branch : game.branches()) {
        if (!branch->active() || game.isMarked(*branch) || game.hasPassed(*branch)) continue;
        if (!next || branch->xy().x > next->xy().x) next = branch;
    }
    if (!next || !Spot(next->position()).reachable() || !child.tap(*next)) child.waitFrame();
}
