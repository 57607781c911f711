#include "minigames/GameDoubleCatch.h"
#include "playtest/players/Players.h"

// Takes hold of the catcher towards whom a thing flies, and keeps it underneath.
void playDoubleCatch(const GameDoubleCatch& game, Child& child) {
    const Ref<GameDoubleCatch_Item> item = game.flyingItem();
    if (!item) return child.waitFrame();
    const Ref<GameDoubleCatch_Catcher> catcher = game.GetCatcher(item->throwDir);
    child.react();
    const Vec2 grip = catcher->object().xy();
    if (!child.press(grip)) return;
    Reaction<std::optional<float>> reaction;
    while (item)
        child.moveToward(Vec2(reaction(item->object().xy().x).value_or(grip.x), grip.y), Child::USUAL_SPEED);
    child.lift();
}
