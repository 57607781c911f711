/*
 * Holds the target and moves it after the flying item's x, as passed on by the reaction, until the
 * game is no longer started.
 */
#include "minigames/GameThrowAuto.h"
#include "playtest/players/Players.h"

// Keeps the basket under whatever is in the air.
void playThrowAuto(const GameThrowAuto& game, Child& child) {
    child.react();
    const Vec2 grip = game.target()->xy();
    if (!child.press(grip)) return;
    Reaction<std::optional<float>> reaction;
    while (game.isStarted()) {
        const Ref<Object> item = game.flyingItem();
        if (const std::optional<float> x = reaction(item ? std::optional(item->xy().x) : std::nullopt)) {
            // The height stays that of the grip, so the drag is level.
            child.moveToward(Vec2(*x, grip.y), Child::USUAL_SPEED);
        } else {
            child.waitFrame();
        }
    }
}
