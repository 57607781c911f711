#include "minigames/GameCutBranches.h"
#include "playtest/players/Players.h"

void playCutBranches(const GameCutBranches& game, Child& child) {
    Ref<Object> next;
    for (const Ref<Object>& branch : game.branches()) {
        if (!branch->active() || game.isMarked(*branch) || game.hasPassed(*branch)) continue;
        if (!next || branch->xy().x > next->xy().x) next = branch;
    }
    if (!next || !Spot(*next).reachable()) return child.waitFrame();
    // The finger lands where the branch was seen, which has moved on by then.
    child.tap(Spot::onScreen(*Spot(*next).locate()));
}
