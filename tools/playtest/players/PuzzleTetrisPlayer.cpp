/*
 * Brings the piece in play to its first home by tapping buttons, or taps OK when there is no
 * piece.
 */
#include <cmath>

#include "minigames/GamePuzzleTetris.h"
#include "playtest/players/Players.h"

namespace {

constexpr float LOOKING_SECONDS = 1;

/// Upright first, then sideways, then up or down. Empty when the piece is where it belongs.
Ref<Object> nextButton(const GamePuzzleTetris& game, const GamePuzzleTetris_Item& piece) {
    if (std::abs(angleFromTo(piece.object().localAngle(), 0)) > 1) return game.buttonRotate;
    const Vec2 way = Vec2(piece.homes().front()) - piece.GetItems().front()->xy();
    // Half a step is close enough: with a step.x of 40, an offset of 30 asks for a tap and one of
    // 20 does not.
    if (std::abs(way.x) > piece.step.x / 2) return way.x < 0 ? game.buttonLeft : game.buttonRight;
    if (std::abs(way.y) > piece.step.y / 2) return way.y < 0 ? game.buttonDown : game.buttonUp;
    return nullptr;
}

}  // namespace

void playPuzzleTetris(const GamePuzzleTetris& game, Child& child) {
    const Ref<GamePuzzleTetris_Item> piece = game.pieceInPlay();
    child.wait(LOOKING_SECONDS);
    if (!piece) {
        if (game.buttonOk) child.tap(*game.buttonOk);
        return;
    }
    // The button is chosen anew after each tap, from where the piece is by then.
    while (const Ref<Object> button = nextButton(game, *piece)) {
        if (!child.tap(*button)) return;
    }
    child.waitUntil([&] { return game.pieceInPlay() != piece; }, 2);
}
