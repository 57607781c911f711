/*
 * Plays small levels in which obstacles and items come towards a runner on two lanes, and checks
 * what decides the outcome. A test builds its level with begin(), steers by key or button, lets
 * simulated time pass and then reads the result or the scene. The speed and the segment length set
 * in begin() fix the second at which an object arrives, and the waiting times rely on that.
 */
#include "minigames/GameRunHarvest.h"

#include "behaviours/AnimationPlayers.h"
#include "support/LevelTest.h"

namespace {

constexpr const char* TIMED = "scene-18";
constexpr const char* UNTIMED = "scene-13";

class GameRunHarvestTest : public LevelTest {
protected:
    /// Each second brings an obstacle on the runner's lane, and then an item on the lane above.
    void begin(const std::string& level, int obstacleX = 250, const std::string& fields = "") {
        // The extra fields come first in the text, so they also come first among the arguments,
        // unlike in the signature.
        play(level, fmt::format(R"(
            <GameRunHarvest ways="0 0 0; 0 100 0" walkerMoveTime="0.1" segsDist="500" segsSpeedMin="500"
                            itemsCountMax="3" failCountMax="3" onObstacleMessage="OUCH" {}/>
            <object name="PROGRESS" template="COUNTER-STARS"/>
            <object name="PROGRESS-FAIL" template="COUNTER-HEARTS"/>
            <object name="button-up" template="STEER-BUTTON" position="-400 0"/>
            <object name="button-down" template="STEER-BUTTON" position="-400 -200"/>
            <object name="WALKER" template="TUMPIK" position="0 20">
              <Animator enabled="false"/><ObjectAnimationPlayer clips="friend/run; friend/catch"/>
            </object>
            <object name="SEGMENTS">
              <object><object tag="OBSTACLE" position="{} 0"/><object tag="ITEM" position="400 100"/></object>
            </object>)",
                                fields, obstacleX));
    }

    int stumbles() const { return std::ranges::count(messages, "OUCH"); }
    static ObjectAnimationPlayer& walker() { return *find("WALKER")->get<ObjectAnimationPlayer>(); }
    static float groundX() { return find("SEGMENTS")->children().back()->position().x; }
    static float groundSpeed() {
        // The last child must be the same one before and after the frame, or the difference is no
        // speed.
        const float before = groundX();
        runFrames();
        return (before - groundX()) / FRAME;
    }
};

TEST_F(GameRunHarvestTest, WithoutATimeLimitStumblesRateAndFailIt) {
    const std::pair<int, std::string> cases[] = {{0, won(3)}, {1, won(2)}, {2, won(1)}, {3, FAILED}};
    for (const auto& [hits, expected] : cases) {
        begin(UNTIMED);
        // The tap that follows moves the runner to the item lane, so the number of stumbles stays
        // at this value until the level ends.
        ASSERT_TRUE(runUntil([&] { return stumbles() == hits; }));
        finger.tap(*find("button-up"));
        EXPECT_EQ(result(), expected);
        EXPECT_EQ(groundSpeed(), 0);
    }
}

TEST_F(GameRunHarvestTest, WithATimeLimitOnlyTheClockRatesAndFailsIt) {
    begin(TIMED);
    // A segment of 500 at speed 500 takes 1 second, so far more than failCountMax="3" obstacles
    // come by without failing the level.
    runFor(65);
    pressKey(Key::Up);
    EXPECT_EQ(result(), won(2));

    begin(TIMED, 250, "segsSpeedMax='700'");
    EXPECT_EQ(result(179), UNDECIDED);
    EXPECT_EQ(result(), FAILED);
    EXPECT_EQ(groundSpeed(), 0);
    EXPECT_FALSE(walker().IsPlaying());
}

TEST_F(GameRunHarvestTest, LanesClampAndTheFarOneShrinksTheRunner) {
    begin(TIMED);
    for (int i = 0; i < 2; ++i) pressKey(Key::Up);
    runFor(0.15);
    EXPECT_THAT(find("WALKER")->position(), IsNear(0, 100));
    EXPECT_THAT(find("WALKER")->localScale(), IsNear(0.75, 0.75));
    finger.tap(*find("button-down"));
    runFor(0.15);
    EXPECT_THAT(find("WALKER")->position(), IsNear(0, 0));
}

TEST_F(GameRunHarvestTest, ItemsSpeedTheGroundUpFromTheNextSegmentOn) {
    begin(TIMED, 250, "segsSpeedMax='800'");
    pressKey(Key::Up);
    runFor(0.85);
    EXPECT_NEAR(groundSpeed(), 500, 1);
    runFor(0.3);
    // One item of itemsCountMax="3" adds a third of the way from 500 to 800, which gives 600.
    EXPECT_NEAR(groundSpeed(), 600, 1);
    EXPECT_EQ(find("SEGMENTS")->childCount(), 5);
}

TEST_F(GameRunHarvestTest, AnObstacleOnASeamTripsOnceAndTheRunnerRunsOn) {
    // 1000 is twice segsDist, which puts the obstacle on the border between two segments.
    begin(TIMED, 1000);
    runFor(1.2);
    EXPECT_EQ(stumbles(), 1);
    EXPECT_EQ(walker().GetPlayingIndex(), 1);
    runFor(0.5);
    EXPECT_EQ(walker().GetPlayingIndex(), 0);
}

}  // namespace
