/*
 * Keeps one table from the run-time type of a mini-game to the function that plays it. The
 * constructor fills the table, and find only reads it. The shared instance is built on the first
 * call of players() and is const from then on.
 */
#include "playtest/players/Players.h"

#include "minigames/GameAssemble.h"
#include "minigames/GameBallance.h"
#include "minigames/GameCatapult.h"
#include "minigames/GameCollectionQueue.h"
#include "minigames/GameCompare.h"
#include "minigames/GameCutBranches.h"
#include "minigames/GameDoubleCatch.h"
#include "minigames/GameDrive.h"
#include "minigames/GameDrive2D.h"
#include "minigames/GameHO.h"
#include "minigames/GameHairsSelect.h"
#include "minigames/GameISpy.h"
#include "minigames/GameItemsCatch.h"
#include "minigames/GameLabirinth.h"
#include "minigames/GamePeeling.h"
#include "minigames/GamePuzzle.h"
#include "minigames/GamePuzzleFind.h"
#include "minigames/GamePuzzleTetris.h"
#include "minigames/GameRunHarvest.h"
#include "minigames/GameSawTree.h"
#include "minigames/GameThrow.h"
#include "minigames/GameThrowAuto.h"

// The match is on the exact type, so a class derived from a registered kind finds nothing. The
// returned pointer leads into the map itself and lives as long as this object.
const Players::Player* Players::find(const Game& game) const {
    const auto found = byKind.find(typeid(game));
    return found == byKind.end() ? nullptr : &found->second;
}

const Players& players() {
    static const Players all;
    return all;
}

// The key comes from each function's parameter type, so the order is free, but a second player for
// one kind would replace the first. playPipeline takes a plain Game and so is found for exactly
// that type, not as a fallback for other kinds.
Players::Players() {
    add(playAssemble);
    add(playCollectionQueue);
    add(playHairsSelect);
    add(playDrive);
    add(playISpy);
    add(playCompare);
    add(playHiddenObjects);
    add(playLabirinth);
    add(playPipeline);
    add(playPuzzle);
    add(playDoubleCatch);
    add(playBallance);
    add(playPeeling);
    add(playCatapult);
    add(playCutBranches);
    add(playSawTree);
    add(playThrow);
    add(playThrowAuto);
    add(playDrive2D);
    add(playItemsCatch);
    add(playRunHarvest);
    add(playPuzzleFind);
    add(playPuzzleTetris);
}
