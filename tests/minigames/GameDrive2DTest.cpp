/*
 * Drives a boat past obstacles by moving the track under it, with dodges to avoid them. The
 * fixture provides its own clip and scene in round numbers, and reads the way covered from the
 * track's position and the lives from the hearts. The tests cover the rating by bumps, the speed
 * after a bump and over the distance, and the timing of dodges.
 */
#include "minigames/GameDrive2D.h"

#include "platform/animation/Animator.h"
#include "sprites/ProgressBar.h"
#include "support/LevelTest.h"

namespace {

class GameDrive2DTest : public LevelTest {
protected:
    /// A track of 1000 with that many obstacles in the way, 200 apart.
    void begin(int obstacles) {
        // The clip keeps the boat at 200 from 0.1 to 0.9 seconds and then leads back to level,
        // while down has neither clip nor successor. Boat and obstacles are 40 wide, so the first
        // obstacle is in touch from 160 to 240 covered.
        provide("animations/test.xml", R"(<animations>
            <clip name="up"><curve y="0: 0; 0.1: 200; 0.9: 200; 1: 0"/></clip>
            <machine name="dodges" start="level">
              <state name="level"/><state name="up" clip="up" next="level"/><state name="down"/>
            </machine></animations>)");
        std::string track;
        for (int i = 1; i <= obstacles; ++i) {
            track +=
                fmt::format(R"(<object position="{} 0"><BoxCollider size="40 40 40"/></object>)", 200 * i);
        }
        play("scene-21", R"(
            <GameDrive2D progressDistance="#DISTANCE" progressLife="#LIVES" vehicle="#BOAT" vehicleAnimator="#BOAT"
                         track="#TRACK" acceleration="1000 0" speedMin="200" speedMax="400" distMax="1000"
                         bumpCountMax="3"/>
            <object name="LIVES" template="COUNTER-HEARTS"/>
            <object><Canvas/><object name="DISTANCE" template="COUNTER-DISTANCE"/></object>
            <object name="BOAT">
              <BoxCollider size="40 40 40"/><RigidBody isKinematic="true"/>
              <GameDriveVehicle/><Animator machine="test/dodges"/>
            </object>
            <object name="TRACK">)" +
                             track + "</object>");
    }

    static float covered() { return -find("TRACK")->position().x; }
    static float speed() {
        // Measured by running the game on for a frame, so asking for the speed also moves the
        // track.
        const float before = covered();
        runFrames();
        return (covered() - before) / FRAME;
    }
    static int lives() { return find("LIVES")->get<ProgressBar>()->GetCount(); }
};

TEST_F(GameDrive2DTest, BumpsRateAndFailIt) {
    const std::pair<int, std::string> cases[] = {{0, won(3)}, {1, won(2)}, {2, won(1)}, {3, FAILED}};
    for (const auto& [obstacles, expected] : cases) {
        begin(obstacles);
        EXPECT_EQ(result(10), expected);
        EXPECT_EQ(speed(), 0);
    }
}

TEST_F(GameDrive2DTest, ABumpStopsItAndTheLimitGrowsWithTheDistance) {
    begin(1);
    ASSERT_TRUE(runUntil([] { return lives() == 2; }));
    // At 160 covered the limit is 200 + 200 * 160 / 1000 = 232, so a speed below 50 shows that the
    // bump stopped it.
    EXPECT_LT(speed(), 50);
    ASSERT_TRUE(runUntil([] { return covered() >= 500; }));
    // Half of the distance gives half of the range: 200 + (400 - 200) * 500 / 1000 = 300.
    EXPECT_NEAR(speed(), 300, 2);
}

TEST_F(GameDrive2DTest, ADodgeClearsAnObstacleAndBlocksTheNextDodgeForItsTime) {
    begin(1);
    const Animator& animator = *find("BOAT")->get<Animator>();
    runFor(0.5);
    pressKey(Key::Up);
    runFor(0.5);
    // Half a second into the clip of one second this key does nothing; 0.55 seconds later the clip
    // is over and it works.
    pressKey(Key::Down);
    EXPECT_EQ(animator.state(), "up");
    runFor(0.55);
    pressKey(Key::Down);
    EXPECT_EQ(animator.state(), "down");
    EXPECT_EQ(result(), won(3));
}

TEST_F(GameDrive2DTest, TheSameObstacleCostsOneLife) {
    begin(1);
    ASSERT_TRUE(runUntil([] { return lives() == 2; }));
    // The pause holds the track still with the obstacle under the boat, so that the jump must land
    // on it again.
    game().Pause();
    pressKey(Key::Up);
    runFor(1.2);  // and down on it again
    game().UnPause();
    EXPECT_EQ(result(), won(2));
}

}  // namespace
