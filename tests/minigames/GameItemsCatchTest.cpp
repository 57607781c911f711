/*
 * Plays a small scene of falling items and a hopping catcher, and checks how catches and misses
 * become stars, a failure or messages. The tests build the scene with begin(), steer with hop() or
 * a key while game time runs, then read result() and the messages heard. Fails carry over between
 * plays within a test, which the growing limit relies on.
 */
#include "minigames/GameItemsCatch.h"

#include "support/LevelTest.h"

namespace {

class GameItemsCatchTest : public LevelTest {
protected:
    /// Every second an item falls through x 100, one hop to the right of the catcher.
    void begin(const std::string& catcherParts = "") {
        play("scene-13", R"(
            <GameItemsCatch flyAxis="0 -1" flyTimeMin="0.8" flyTimeMax="0.8" delayMin="1" delayMax="1"
                            countMax="2" onCatchMessage="CAUGHT" onLostMessage="LOST"/>
            <object name="PROGRESS" template="COUNTER-STARS"/>
            <object name="PROGRESS-FAIL" template="COUNTER-HEARTS"/>
            <object name="button-left" template="STEER-BUTTON" position="-400 -300"/>
            <object name="button-right" template="STEER-BUTTON" position="400 -300"/>
            <object name="ITEMS"><object position="100 300"><BoxCollider size="40 40 40"/></object></object>
            <object name="CATCHER">
              <BoxCollider size="40 40 40"/><RigidBody isKinematic="true"/>
              <GameItemsCatch_Jumper range="-100 0 200 0" time="0.2"/>)" +
                             catcherParts + "</object>");
    }

    void hop(const std::string& side) {
        // The 0.25 s outlast the 0.2 s of a hop, so the catcher is ready for the next command on
        // return.
        finger.tap(*find("button-" + side));
        runFor(0.25);
    }
    int heard(const std::string& message) const { return std::ranges::count(messages, message); }
};

TEST_F(GameItemsCatchTest, IsRatedByItsMisses) {
    for (const auto& [misses, stars] : {std::pair{0, 3}, {1, 2}, {2, 1}}) {
        begin();
        ASSERT_TRUE(runUntil([&] { return heard("LOST") == misses; }));
        hop("right");
        EXPECT_EQ(result(), won(stars));
        EXPECT_EQ(heard("CAUGHT"), 1) << "the last catch is answered by the win";
    }
}

TEST_F(GameItemsCatchTest, FailsAtALimitThatGrowsWithEachFail) {
    // The limit is 3 plus half the earlier fails, rounded up: 0, 1, 2, 3, 4 fails give 3, 4, 4, 5,
    // 5. The miss that reaches it ends the play without a LOST, hence limit - 1.
    for (const int limit : {3, 4, 4, 5, 5}) {
        begin();
        EXPECT_EQ(result(10), FAILED);
        EXPECT_EQ(heard("LOST"), limit - 1);
    }
}

TEST_F(GameItemsCatchTest, HopsOneAtATimeAndStaysInRange) {
    begin();
    pressKey(Key::Left);
    // The hop to the left is still under way, so this tap is dropped and the catcher ends at -100,
    // not 0.
    hop("right");
    EXPECT_THAT(find("CATCHER")->position(), IsNear(-100, 0));
    hop("left");
    EXPECT_THAT(find("CATCHER")->position(), IsNear(-100, 0));
    hop("right");
    EXPECT_THAT(find("CATCHER")->position(), IsNear(0, 0));
}

TEST_F(GameItemsCatchTest, AnItemCaughtDuringAPauseCountsOnceAndIsNoMiss) {
    // The extra collider hangs 100 below the catcher, so one falling item meets both and must
    // still count once.
    begin(R"(<object position="0 -100"><BoxCollider size="40 40 40"/></object>)");
    hop("right");
    ASSERT_TRUE(runUntil([] { return !game<GameItemsCatch>().flyingItems().empty(); }));
    click(inInterface("pause"));
    runFor(3);
    pressKey(Key::Escape);
    ASSERT_TRUE(runUntil([&] { return heard("CAUGHT") == 1; }));
    EXPECT_EQ(result(), won(3));
}

TEST_F(GameItemsCatchTest, PaceMovesFromTheSlowestQuarterToTheFastest) {
    for (const auto& [rate, least] : {std::pair{0.0f, 7.0f}, {0.5f, 4.0f}, {1.0f, 1.0f}}) {
        // For 1 to 9 a quarter is 2 wide: rate 0 gives 7 to 9, rate 0.5 gives 4 to 6, rate 1 gives
        // 1 to 3.
        for (int i = 0; i < 20; ++i) EXPECT_NEAR(GameItemsCatch::getRated(1, 9, rate), least + 1, 1);
    }
}

}  // namespace
