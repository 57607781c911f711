/*
 * Moves pieces over a grid until they fit and checks steps, turns, starting places, settling, the
 * time limit and the pause at the OK button. Tests use either the level's own scene or the tiny
 * grid of beginSmall(). fit() plays one piece home by keyboard and fitAll() repeats this until
 * none is in play. A piece stops taking keys as soon as it begins to settle, and the next one
 * follows only after that, so waits between pieces are essential.
 */
#include "minigames/GamePuzzleTetris.h"

#include <set>

#include "support/LevelTest.h"

namespace {

class GamePuzzleTetrisTest : public LevelTest {
protected:
    /// Two bars that fill a grid of 2 × 2, each with its own object as a cell. No frames and no buttons.
    void beginSmall() {
        play("scene-10", R"(
            <GamePuzzleTetris itemsContainer="#PIECES" itemClear="false" moveAudio="effects/pop"
                              rotateAudio="effects/flip" placeAudio="effects/right" onCompleteMessage="COMPLETE"/>
            <object name="PIECES">
              <object name="low"><object name="cell" position="100 0"/></object>
              <object name="high" position="0 80"><object name="cell" position="100 0"/></object>
            </object>)");
    }

    /// Brings the piece in play home with the keys, and returns as it begins to settle.
    static void fit() {
        // The piece is held on to, so that the loop does not go over to its successor.
        const Ref<GamePuzzleTetris_Item> piece = shapes().pieceInPlay();
        runFor(0.3);
        for (int presses = 0; presses < 20 && piece->Enabled(); ++presses) {
            // The way is measured from the first cell to its home. It tells the steps to take only
            // once the piece is upright, since a turn moves the cells too, so the angle is put
            // right first.
            const Vec2 way = Vec2(piece->homes()[0]) - piece->GetItems()[0]->xy();
            if (std::abs(angleFromTo(piece->object().localAngle(), 0)) > 1) {
                pressKey(Key::Return);
            } else if (std::abs(way.x) > 1) {
                pressKey(way.x < 0 ? Key::Left : Key::Right);
            } else {
                pressKey(way.y < 0 ? Key::Down : Key::Up);
            }
            runFor(0.15);
        }
        // Twenty presses bound the loop, and a piece that is still movable after them fails here
        // instead of hanging the test.
        ASSERT_FALSE(piece->Enabled());
    }

    static void fitAll() {
        for (int pieces = 0; pieces < 10 && shapes().pieceInPlay(); ++pieces) {
            fit();
            // This gives the piece time to settle and the next to come into play. After the last
            // one pieceInPlay() is empty, which ends the loop.
            runFor(0.7);
        }
    }

    static Object& piece() { return shapes().pieceInPlay()->object(); }
    static GamePuzzleTetris& shapes() { return game<GamePuzzleTetris>(); }
};

TEST_F(GamePuzzleTetrisTest, ButtonsStepThePieceWithinTheGridAndTurnIt) {
    play("scene-10");
    runFor(0.3);
    const Rect grid = shapes().pieceInPlay()->range;
    EXPECT_THAT(grid.size(), IsNear(450, 300));
    // A piece that lies on its side fits nowhere on the way.
    while (roundToInt(piece().localAngle()) != 90) finger.tap(*find("turn"));

    for (const auto& [across, along, corner] :
         {std::tuple("left", "down", grid.min()), {"right", "up", grid.max()}}) {
        // At 150 a step the width of 450 takes three taps, so the fourth pushes against the edge
        // and must be ignored.
        for (int i = 0; i < 4; ++i) {
            finger.tap(*find(across));
            finger.tap(*find(along));
        }
        EXPECT_THAT(piece().xy(), IsNear(corner.x, corner.y));
        // The turn button travels along with the piece.
        EXPECT_THAT(find("turn")->xy(), IsNear(corner.x, corner.y));
    }
    finger.tap(*find("left"));
    EXPECT_THAT(piece().xy(), IsNear(grid.max().x - 150, grid.max().y));
}

TEST_F(GamePuzzleTetrisTest, APieceComesOnTheGridButNeverInItsPlace) {
    std::set<std::pair<float, float>> places;
    // The starting place varies, so many plays are needed to see them all. The set at the end
    // demands that the four places of the grid occur and no others.
    for (int i = 0; i < 80; ++i) {
        beginSmall();
        runFor(0.3);
        EXPECT_FALSE(shapes().pieceInPlay()->OnPlace());
        EXPECT_EQ(piece().localAngle(), 0);
        places.emplace(piece().xy().x, piece().xy().y);
    }
    EXPECT_EQ(places, (decltype(places){{0, 0}, {0, 80}, {100, 0}, {100, 80}}));
}

TEST_F(GamePuzzleTetrisTest, ASettlingPieceStaysPutAndOnlyOneFollowsIt) {
    beginSmall();
    fit();
    const Ref<GamePuzzleTetris_Item> first = shapes().pieceInPlay();
    // These keys would move or turn a piece in play. While it settles they must change nothing,
    // nor bring in a second successor.
    for (const Key key : {Key::Right, Key::Return, Key::Right}) pressKey(key);
    EXPECT_EQ(result(3), UNDECIDED);
    EXPECT_TRUE(first->OnPlace());
    EXPECT_EQ(first->GetItems()[0]->position().z, 0);

    runFor(Game::GetCurrLevel()->timeGold);
    fit();
    EXPECT_EQ(result(), won(2));
    EXPECT_EQ(std::ranges::count(messages, "COMPLETE"), 1);
}

TEST_F(GamePuzzleTetrisTest, APieceThatSettlesAfterTheTimeIsUpCompletesNothing) {
    beginSmall();
    fit();
    runFor(0.7);
    // The last piece needs at most one step across and one up or down, so fit() takes about 0.3 +
    // 2 × 0.15 = 0.6 of the 0.75 s left. Settling thus begins in time and ends too late.
    runUntil([] { return shapes().playTime() > Game::GetCurrLevel()->timeCooper - 0.75f; }, 200);
    fit();
    runFor(1);
    EXPECT_EQ(result(), FAILED);
    EXPECT_THAT(messages, testing::Not(testing::Contains("COMPLETE")));
}

TEST_F(GamePuzzleTetrisTest, TheTimeAtTheOkButtonIsNotCountedAndItsPauseIsGivenBackOnce) {
    play("scene-10");
    fitAll();
    EXPECT_FALSE(find("left")->active());
    EXPECT_EQ(result(Game::GetCurrLevel()->timeCooper), UNDECIDED);

    finger.tap(*find("ok"));
    // The second tap must not give the pause back again, or the count would no longer be 0.
    finger.tap(*find("ok"));
    EXPECT_EQ(result(), won(3));
    EXPECT_EQ(Game::pauseCount(), 0);
}

TEST_F(GamePuzzleTetrisTest, LeavingAtTheOkButtonLeavesTheNextLevelUnpaused) {
    play("scene-10");
    fitAll();
    // At the OK button the game holds one pause of its own, which must be given back even if the
    // button is never tapped.
    ASSERT_EQ(Game::pauseCount(), 1);

    const Ref<Game> left = game();
    click(inInterface("pause"));
    answer(*MenuPause::Instance(), "ok");
    // The reference turns empty once the old game is gone, so this waits for the change of scene
    // to be complete.
    ASSERT_TRUE(runUntil([&] { return !left && Game::currGame(); }));
    EXPECT_EQ(Game::pauseCount(), 0);

    play("scene-02");
    runFor(2);
    EXPECT_FALSE(game().IsPaused());
    // A pause left over would keep the clock of the new level from reaching 2 s.
    EXPECT_NEAR(game().playTime(), 2, 0.1);
}

}  // namespace
