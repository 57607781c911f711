#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "playtest/Child.h"
#include "scenes/Game.h"

/// The good player of each kind of mini-game.
///
/// A player makes the next move, or as many as it likes, and is called again for as long as the level is
/// being played. When the level is decided, an exception ends it in whatever it waits for. It may be handed a
/// level in any state. It reads the scene as eyes would, and acts only through the `Child`.
class Players {
public:
    using Player = std::function<void(const Game&, Child&)>;

    Players();

    /// Null when that kind has none.
    const Player* find(const Game& game) const;

private:
    template <class Kind>
    void add(void (*player)(const Kind&, Child&)) {
        byKind[typeid(Kind)] = [player](const Game& game, Child& child) {
            player(static_cast<const Kind&>(game), child);
        };
    }

    std::map<std::type_index, Player> byKind;
};

const Players& players();

// One file each.
void playAssemble(const class GameAssemble& game, Child& child);
void playCollectionQueue(const class GameCollectionQueue& game, Child& child);
void playHairsSelect(const class GameHairsSelect& game, Child& child);
void playISpy(const class GameISpy& game, Child& child);
void playLabirinth(const class GameLabirinth& game, Child& child);
void playPipeline(const Game& game, Child& child);
void playPuzzle(const class GamePuzzle& game, Child& child);
void playPuzzleFind(const class GamePuzzleFind& game, Child& child);
void playPuzzleTetris(const class GamePuzzleTetris& game, Child& child);
void playDrive(const class GameDrive& game, Child& child);
void playCompare(const class GameCompare& game, Child& child);
void playHiddenObjects(const class GameHO& game, Child& child);
void playCatapult(const class GameCatapult& game, Child& child);
void playCutBranches(const class GameCutBranches& game, Child& child);
void playSawTree(const class GameSawTree& game, Child& child);
void playThrow(const class GameThrow& game, Child& child);
void playThrowAuto(const class GameThrowAuto& game, Child& child);
void playDrive2D(const class GameDrive2D& game, Child& child);
void playItemsCatch(const class GameItemsCatch& game, Child& child);
void playRunHarvest(const class GameRunHarvest& game, Child& child);
void playPeeling(const class GamePeeling& game, Child& child);
void playBallance(const class GameBallance& game, Child& child);
void playDoubleCatch(const class GameDoubleCatch& game, Child& child);
