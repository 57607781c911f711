#include "behaviours/Localized.h"
#include "minigames/GameCollectionQueue.h"
#include "playtest/players/Players.h"

void playCollectionQueue(const GameCollectionQueue& game, Child& child) {
    child.wait(2);  // hears the request out
    const Ref<ObjectInfo> request = game.request();
    for (const Ref<Object>& thing : game.things()) {
        if (!request || !thing->active() || thing->get<ObjectInfo>()->type != request->type) continue;
        child.carry(*thing, game.targetOf(*thing)->position());
        return;
    }
}
