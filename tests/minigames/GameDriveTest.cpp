/*
 * Steers a boat along z over a built track and checks what decides the outcome: things collected,
 * obstacles hit, distance, wheel and pause. playTrack puts a scene together from settings of the
 * game and a string of things, which row can produce. turnWheel acts as a finger on the wheel, and
 * velocity and arrowAngle read the effect from the scene, so a level must be playing before they
 * are used. The last test drives the level's own scene instead.
 */
#include "minigames/GameDrive.h"

#include "minigames/GameDriveVehicle.h"
#include "support/LevelTest.h"

namespace {

class GameDriveTest : public LevelTest {
protected:
    /// A track of 1000 units, driven at 200 a second.
    void playTrack(const std::string& fields, const std::string& things) {
        play("scene-11", fmt::format(R"(
            <GameDrive progress="#WAY" progressStars="#COUNT" rule="#WHEEL" vehicle="#BOAT" pointer="#ARROW"
                       vehicleForce="2000" vehicleMaxSpeed="200" maxDist="1000" {}/>
            <object name="COUNT" template="COUNTER-STARS"/>
            <object name="BOAT">
              <GameDriveVehicle/> <SphereCollider radius="20"/>
              <RigidBody useGravity="false" drag="3" freezePosition="y" freezeRotation="xyz"/>
            </object>
            <object name="HUD">
              <Canvas/>
              <object name="WAY" template="COUNTER-DISTANCE"/> <object name="ARROW"/>
              <object name="WHEEL"><Image picture="ui/wheel"/><ObjectRotateUI/></object>
            </object> {})",
                                     fields, things));
    }

    /// `count` things with that tag, one after another along z.
    static std::string row(const char* tag, int count, int x = 0, int firstZ = 100) {
        std::string all;
        for (int i = 0; i < count; ++i) {
            // Boat and thing touch within 20 + 10 = 30 units of each other, so those at x = 0 are
            // met and those at x = 300 are passed by.
            all += fmt::format(R"(<object tag="{}" position="{} 0 {}">
                <SphereCollider radius="10" isTrigger="true"/></object>)",
                               tag, x, firstZ + i * 100);
        }
        return all;
    }

    static void turnWheel(int clockwiseDegrees) {
        const auto rim = [](int degrees) {
            return find("WHEEL")->xy() + directionOf(static_cast<float>(-degrees)) * 100.0f;
        };
        input().fingerDown(0, rim(0));
        runFrames();
        // A full turn goes in ten moves of 36 degrees. One single move would leave the finger
        // where it began, and the wheel couldn't tell that it was turned.
        for (int step = 1; step <= 10; ++step) {
            input().fingerMove(0, rim(clockwiseDegrees * step / 10));
            runFrames();
        }
        input().fingerUp(0);
        runFrames(2);
    }

    static Vec3 velocity() { return find("BOAT")->get<GameDriveVehicle>()->Velocity(); }
    // A signed difference, so that an arrow to the other side reads -45 and not 315.
    static float arrowAngle() { return angleFromTo(0, find("ARROW")->localAngle()); }
};

TEST_F(GameDriveTest, IsRatedByWhatWasCollectedOrElseByTheHits) {
    // With things to collect their share decides: 2 of 3 give two stars, 1 of 3 gives one, none
    // fails. Hits decide when there are none, and in the last case two hits don't spoil two things
    // out of two. A number in textEnd is what was missed or hit.
    const struct {
        int collected, missed, hits, limit;
        std::string result, textEnd;
    } drives[] = {
        {3, 0, 0, 0, won(3), ""},    {2, 1, 0, 0, won(2), ": 1"}, {1, 2, 0, 0, won(1), ": 2"},
        {0, 3, 0, 0, FAILED, ""},    {0, 0, 0, 5, won(3), ""},    {0, 0, 1, 5, won(2), ": 1"},
        {0, 0, 4, 5, won(1), ": 4"}, {2, 0, 2, 5, won(3), ""},
    };
    for (const auto& drive : drives) {
        playTrack(fmt::format(R"(maxBumpCount="{}")", drive.limit), row("ITEM", drive.collected) +
                                                                        row("ITEM", drive.missed, 300) +
                                                                        row("OBSTACLE", drive.hits, 0, 500));
        EXPECT_EQ(result(8), drive.result) << "drive " << &drive - drives;
        EXPECT_THAT(resultText(), testing::EndsWith(drive.textEnd));
        restart();
    }
}

TEST_F(GameDriveTest, TrackWithNothingToRateIsWonAtItsEnd) {
    playTrack("", row("OBSTACLE", 2));
    // In 4 seconds the boat gets to 800 at most, so the win has to wait for the end of the track.
    EXPECT_EQ(result(4), UNDECIDED);
    ASSERT_TRUE(runUntil([] { return game().outcome() == Game::Outcome::Win; }, 2));
    EXPECT_NEAR(find("BOAT")->position().z, 1000, 10);
}

TEST_F(GameDriveTest, LastAllowedHitFailsAtOnce) {
    playTrack(R"(maxBumpCount="3")", row("OBSTACLE", 5));
    EXPECT_EQ(result(), FAILED);
    EXPECT_LT(find("BOAT")->position().z, 400);
}

TEST_F(GameDriveTest, ObstacleCountsOnceHoweverOftenItIsHit) {
    playTrack(R"(maxBumpCount="3")",
              R"(<object tag="OBSTACLE" position="0 0 100"><BoxCollider size="900 900 100"/></object>)");
    runFor(1);
    EXPECT_EQ(ringText(), "2");
    // A full turn of the wheel sends the boat back, and the turn the other way brings it to the
    // same obstacle again.
    turnWheel(360);
    runFor(0.5);
    EXPECT_LT(find("BOAT")->position().z, 0);
    turnWheel(-360);
    runFor(3);
    // The box begins at 100 - 50 = 50 and the boat's radius is 20, so it rests at 30.
    EXPECT_NEAR(find("BOAT")->position().z, 30, 2);
    EXPECT_EQ(ringText(), "2");
}

TEST_F(GameDriveTest, WheelSteersAlsoAcrossItsHalfTurnAndSpeedIsCapped) {
    playTrack(R"(ruleRate="-0.25")", "");
    turnWheel(240);
    runFor(1.5);
    // 240 degrees at a rate of 0.25 make 60. An angle that jumped to -120 beyond the half turn
    // would give -30 instead.
    EXPECT_NEAR(game<GameDrive>().heading(), 60, 0.5);
    EXPECT_NEAR(angleOf({velocity().z, velocity().x}), 60, 1);
    EXPECT_NEAR(length(velocity()), 200, 1);
}

TEST_F(GameDriveTest, ArrowShowsTheNearestWaypointAndNeverOneThatWasPassed) {
    playTrack(R"(pointerDots="#far; #near")",
              R"(<object name="far" position="-500 0 900"/> <object name="near" position="80 500 300"/>)");
    ASSERT_TRUE(runUntil([] { return find("BOAT")->position().z > 220; }));
    // From z = 220 the near waypoint is 80 aside and 80 ahead; its height of 500 doesn't count. At
    // 400 it lies behind, and the far one is 500 to the other side and 500 ahead.
    EXPECT_NEAR(arrowAngle(), -45, 2);
    ASSERT_TRUE(runUntil([] { return find("BOAT")->position().z > 400; }));
    EXPECT_NEAR(arrowAngle(), 45, 2);
}

TEST_F(GameDriveTest, VehicleComesToRestInAPause) {
    playTrack("", "");
    runFor(1);
    click(inInterface("pause"));
    runFor(10);
    // One second of driving covers 200 at most; without a stop the boat would have reached the
    // finish in these 10 seconds.
    EXPECT_LT(find("BOAT")->position().z, 300);
    answer(*MenuPause::Instance(), "cancel");
    EXPECT_TRUE(runUntil([] { return game().outcome() == Game::Outcome::Win; }, 6));
}

TEST_F(GameDriveTest, BoatThatIsSteeredAsideSlidesAlongTheLaneToTheFinish) {
    play("scene-11");
    turnWheel(90);
    EXPECT_EQ(result(70), won(2));
    EXPECT_LT(find("BOAT")->position().x, 820);
    EXPECT_EQ(std::ranges::count(messages, "PRIZE"), 3);
}

}  // namespace
