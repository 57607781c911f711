/*
 * Tests a tilting deck that is steered by the pointer or the device and disturbed by random
 * pushes. Tests set the delay between pushes to keep the deck calm or let it be upset, then
 * compare the tilt, the load and the stars after a given time.
 */
#include "minigames/GameBallance.h"

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "support/LevelTest.h"

namespace {

// Keeps pushes away for longer than the tests that use it run.
constexpr const char* CALM = "delayTimeMin='100' delayTimeMax='100'";

class GameBallanceTest : public LevelTest {
protected:
    /// With the pointer in the middle.
    void begin(const std::string& fields) {
        play("scene-12",
             "<GameBallance shakeNames='deck' moveNames='load' timeCooper='10' timeSilver='15' "
             "timeGold='20' " +
                 fields + R"(/>
            <object name="PROGRESS" template="COUNTER-BAR"/>
            <object name="deck"><object name="load" position="10 20"/></object>)");
        finger.tap({0, 0});
    }

    // Positive when the right side is down. Measuring from 0 keeps the sign for angles that would
    // otherwise be given as nearly 360.
    static float tilt() { return -angleFromTo(0, find("deck")->localAngle()); }
};

TEST_F(GameBallanceTest, ThePointerAndTheDeviceLowerTheirSideAndTheLoadSlidesThere) {
    begin(CALM);
    finger.press({256, 0});
    runFor(1);
    EXPECT_NEAR(tilt(), 15, 0.6);
    EXPECT_NEAR(find("load")->localXY().x, 110, 4);

    // The pointer is still on the right, so the device's reading must outweigh it.
    input().setAcceleration({-1, 0, 0});
    runFor(2);
    EXPECT_NEAR(tilt(), -15, 1);
}

TEST_F(GameBallanceTest, TheMiddleFollowsTheSizeOfTheWindow) {
    begin(CALM);
    screen().fitInto(2400, 1080);
    // Half of the new width of 2400, so the deck should stay level.
    input().mouseMove({1200, 500});
    runFor(1);
    EXPECT_NEAR(tilt(), 0, 0.6);
}

TEST_F(GameBallanceTest, PushesTipItToTheRightAndThenItLevelsOut) {
    begin("forceMax='60'");
    ASSERT_TRUE(runUntil([] { return !game().isOpen(); }));
    EXPECT_GT(tilt(), 44);
    EXPECT_EQ(result(), FAILED);
    runFor(5);
    EXPECT_NEAR(tilt(), 1, 0.1);
}

TEST_F(GameBallanceTest, StarsGoByTheTimeThatItStayedUp) {
    // Tipping over adds about 1.5 seconds: 7 becomes 8.5, short of the 10 for one star, while 9,
    // 14 and 19 become 10.5, 15.5 and 20.5 and just pass the three limits.
    const std::pair<double, std::string> cases[] = {{7, FAILED}, {9, won(1)}, {14, won(2)}, {19, won(3)}};
    for (const auto& [calmSeconds, expected] : cases) {
        begin(CALM);
        runFor(calmSeconds);
        // The ring counts down from the gold time, so 7 seconds leave 13.
        EXPECT_EQ(ringText(), fmt::format("{}", 20 - calmSeconds));
        finger.tap({-500, 0});  // tips it over in a second and a half
        EXPECT_EQ(result(), expected) << calmSeconds;
        restart();
    }
}

}  // namespace
