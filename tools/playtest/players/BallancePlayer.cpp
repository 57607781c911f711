#include "minigames/GameBallance.h"
#include "playtest/players/Players.h"

// Holds a finger on the side that is up, about as far out as the gauge's bubble has run.
void playBallance(const GameBallance& game, Child& child) {
    constexpr float REACH = 400;
    child.react();
    if (!child.press(Vec2(0))) return;
    Reaction<float> reaction;
    while (game.isStarted()) child.moveToward(Vec2(-REACH * reaction(game.lean()), 0), Child::USUAL_SPEED);
}
