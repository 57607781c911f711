/*
 * Drags the tiles of a three-piece picture and checks swapping, the saved order, the helping hand,
 * mixing and the finish button. begin() sends the hand away and lays the tiles in a known order,
 * and move() then drags, drops and waits for the tiles to settle.
 */
#include "minigames/GamePuzzle.h"

#include "core/ACCOUNT.h"
#include "support/LevelTest.h"

namespace {

using testing::ElementsAre;

constexpr Vec2 LEFT{-220, 0}, MIDDLE{0, 0}, RIGHT{220, 0}, NOWHERE{0, 300};

class GamePuzzleTest : public LevelTest {
protected:
    /// Three tiles in a row, in that order, with the hand sent away.
    void begin(const std::vector<int>& order, const std::string& fields = "") {
        play("scene-02", "<GamePuzzle resultPictureName='whole' " + fields + R"xml(/>
            <object name="whole" picture="scene-02/whole"/>
            <object name="done" picture="ui/button-ok" position="0 -250">
              <BoxCollider/><TouchObject onTapEvent="#GAME.OnTapFinish"/>
            </object>
            <object name="again" picture="ui/button-replay" position="300 -250"><BoxCollider/></object>
            <object name="PUZZLE">
              <object name="tile-3" picture="scene-02/tile-3" position="220 0"/>
              <object name="tile-1" picture="scene-02/tile-1" position="-220 0"/>
              <object name="tile-2" picture="scene-02/tile-2"/>
            </object>)xml");
        finger.tap(NOWHERE);
        // Entry i is the place of tile i + 1, counted from the left, whatever the order of the
        // objects in the scene. So {1, 2, 0} puts tile-1 in the middle, tile-2 on the right and
        // tile-3 on the left.
        puzzle().remixItems(order);
    }

    void move(Vec2 from, Vec2 to) {
        finger.drag(from, to);
        finger.lift();
        runFor(0.4);
    }

    static GamePuzzle& puzzle() { return game<GamePuzzle>(); }
};

TEST_F(GamePuzzleTest, ADroppedTileChangesPlacesAndTheLastSwapWins) {
    begin({1, 2, 0});
    // Dropped away from every place, the tile returns to where it came from.
    move(LEFT, NOWHERE);
    EXPECT_THAT(find("tile-3")->position(), IsNear(LEFT.x, LEFT.y, 0));

    // The drop point (120, 100) is about 141 from the right place and 156 from the middle, so a
    // rough aim is enough. tile-3 and tile-2 change places, which makes the order {1, 0, 2}.
    move(LEFT, RIGHT + Vec2(-100, 100));
    EXPECT_THAT(ACCOUNT::GetPuzzle(), ElementsAre(1, 0, 2));
    EXPECT_THAT(find("tile-2")->position(), IsNear(LEFT.x, LEFT.y, 0));
    EXPECT_EQ(ObjBase::GetAlpha(find("whole")), 0);

    move(LEFT, MIDDLE);
    EXPECT_EQ(result(), won(3));
    EXPECT_EQ(ObjBase::GetAlpha(find("whole")), 1);
    EXPECT_EQ(ObjBase::GetAlpha(find("tile-1")), 0);
}

TEST_F(GamePuzzleTest, ASecondFingerPicksNothingUp) {
    begin({1, 2, 0});
    // The first finger is not lifted, so it still holds tile-3 when the second one reaches for
    // tile-1.
    finger.drag(LEFT, NOWHERE);
    secondFinger.drag(MIDDLE, RIGHT);
    EXPECT_THAT(find("tile-1")->position(), IsNear(MIDDLE.x, MIDDLE.y));
}

TEST_F(GamePuzzleTest, TheHandPutsItsTileBackWhenItIsTouched) {
    play("scene-02");
    const Ref<Object> tile = find("tile-1");
    const Vec3 place = tile->position();
    runFor(1);
    EXPECT_GT(distance(tile->position(), place), 50);

    // The touch lands on no tile, and still the hand must let go and return its tile to its place
    // and parent.
    finger.tap(NOWHERE);
    EXPECT_THAT(tile->position(), IsNear(place.x, place.y));
    EXPECT_EQ(tile->parent(), find("PUZZLE"));
    EXPECT_FALSE(find("HELP-PUZZLE"));
}

TEST_F(GamePuzzleTest, AMixNeverLeavesThePuzzleSolved) {
    begin({1, 2, 0}, "remixButtonName='again'");
    // Three tiles have six orders, one of them solved. An even shuffle without a check would
    // almost surely hit it within 40 mixes, as (5/6)^40 is below 0.1 %.
    for (int i = 0; i < 40; ++i) {
        finger.tap(*find("again"));
        ASSERT_FALSE(puzzle().isFinish());
    }
}

TEST_F(GamePuzzleTest, WithAFinishButtonTheStarsAreThoseOfTheMomentOfSolving) {
    begin({1, 0, 2}, "buttonFinish='#done'");
    // Passing timeGold before the solving swap costs one star. The long wait after it must not
    // cost another.
    runFor(Game::GetCurrLevel()->timeGold + 1);
    move(LEFT, MIDDLE);
    EXPECT_EQ(result(Game::GetCurrLevel()->timeCooper), UNDECIDED);

    finger.tap(*find("done"));
    EXPECT_EQ(result(), won(2));
}

}  // namespace
