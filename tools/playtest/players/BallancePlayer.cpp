#include "minigames/GameBallance.h"
#include "platform/device/Screen.h"
#include "playtest/players/Players.h"

// Holds a finger on the side that is up, about as far out as the gauge's bubble has run.
void playBallance(const GameBallance& game, Child& child) {
    // Of the way from the middle of the screen to its edge.
    constexpr float REACH = 0.8f;
    const Vec2 middle = screen().size() / 2.0f;
    child.react();
    if (!child.press(Spot::onScreen(middle))) return;
    Reaction<float> reaction;
    while (game.isStarted()) {
        const float x = middle.x * (1 - REACH * reaction(game.lean()));
        child.moveToward(Spot::onScreen({x, middle.y}), Child::USUAL_SPEED);
    }
}
