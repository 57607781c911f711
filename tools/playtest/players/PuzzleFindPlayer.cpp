#include <algorithm>

#include "minigames/GamePuzzleFind.h"
#include "playtest/players/Players.h"

namespace {

/// The cards that show their faces until it is the child's turn, less those that have not turned back.
GamePuzzleFind::Cards watch(const GamePuzzleFind& game, Child& child) {
    GamePuzzleFind::Cards seen;
    child.waitUntil([&] {
        for (const auto& card : game.cards()) {
            if (card->showsFace() && std::ranges::find(seen, card) == seen.end()) seen.push_back(card);
        }
        return game.roundStarted() || !game.isStarted();
    });
    std::erase_if(seen, [](const auto& card) { return !card || card->showsFace(); });
    return seen;
}

}  // namespace

void playPuzzleFind(const GamePuzzleFind& game, Child& child) {
    if (game.buttonFinish && child.tap(*game.buttonFinish)) return;

    GamePuzzleFind::Cards choice = watch(game, child);
    if (choice.empty()) {
        // It has missed the showing. A wrong guess brings another.
        choice = game.cards();
        std::erase_if(choice, [](const auto& card) { return card->showsFace(); });
        if (!choice.empty()) choice.resize(1);
    }
    for (const auto& card : choice) {
        if (card) child.tap(*card);
    }
    child.react();
}
