/*
 * Lists the component classes of the minigames, so that scenes can name them. There are more
 * entries than headers, because many games bring helper classes, such as `GameCompare_Picture`,
 * that have no header of their own name. Each helper needs its own line: listing the game's main
 * class does not list the classes that go with it.
 */
#include "app/types/Types.h"
#include "minigames/GameAssemble.h"
#include "minigames/GameBallance.h"
#include "minigames/GameCatapult.h"
#include "minigames/GameCollectionQueue.h"
#include "minigames/GameCompare.h"
#include "minigames/GameCutBranches.h"
#include "minigames/GameDoubleCatch.h"
#include "minigames/GameDrive.h"
#include "minigames/GameDrive2D.h"
#include "minigames/GameDriveVehicle.h"
#include "minigames/GameHO.h"
#include "minigames/GameHairsSelect.h"
#include "minigames/GameISpy.h"
#include "minigames/GameISpy_Reactor.h"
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
#include "platform/content/Content.h"

void addMinigameTypes(ComponentTypes& types) {
    types.add<GameAssemble>();
    types.add<GameCollectionQueue>();
    types.add<GameHairsSelect>();
    types.add<GameDrive>();
    types.add<GameDriveVehicle>();
    types.add<GameCompare>();
    types.add<GameCompare_Picture>();
    types.add<GameHO>();
    types.add<GameHO_Item>();
    types.add<GameISpy>();
    types.add<GameISpy_AvatarIndicator>();
    types.add<GameISpy_Item>();
    // Unlike the other `GameISpy` helpers, this one has its own header, so removing it means
    // removing two lines.
    types.add<GameISpy_Reactor>();
    types.add<GameLabirinth>();
    types.add<GameLabirinth_Avatar>();
    types.add<GamePeeling>();
    types.add<GamePeelingItem>();
    types.add<GameBallance>();
    types.add<GameDoubleCatch>();
    types.add<GameDoubleCatch_Catcher>();
    types.add<GameDoubleCatch_Item>();
    types.add<GameDoubleCatch_Launcher>();
    // The only entry without the `Game` prefix. No header above bears its name, so it comes in
    // through one of the others. It is a global name, so a second class called `Bullet` anywhere
    // in the program would clash with it.
    types.add<Bullet>();
    types.add<GamePuzzle>();
    types.add<GamePuzzle_Helper>();
    types.add<GameCatapult>();
    types.add<GameCatapult_Avatar>();
    types.add<GameCatapult_Item>();
    types.add<GameCutBranches>();
    types.add<GameSawTree>();
    types.add<GameThrow>();
    types.add<GameThrowAuto>();
    types.add<GameDrive2D>();
    types.add<GameItemsCatch>();
    types.add<GameRunHarvest>();
    types.add<GameItemsCatch_Jumper>();
    types.add<GamePuzzleFind>();
    types.add<GamePuzzleFind_Item>();
    types.add<GamePuzzleTetris>();
    types.add<GamePuzzleTetris_Item>();
}
