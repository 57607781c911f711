/*
 * Checks how presses, moves and releases are spread over frames, and what the background does to
 * input and clock. Input that arrives faster than frames is queued, so that a game looking once a
 * frame misses no press.
 */
#include "support/EngineTest.h"

namespace {

using InputTest = EngineTest;
using Phase = Touch::Phase;

TEST_F(InputTest, ASwipeWithinOneFrameKeepsItsPressMoveAndRelease) {
    input().fingerDown(7, {10, 10});
    input().fingerMove(7, {30, 10});
    input().fingerMove(7, {50, 20});
    input().fingerUp(7);

    // The two moves merge into one, from (10, 10) to (50, 20), hence the delta of (40, 10).
    for (const Phase phase : {Phase::Began, Phase::Moved, Phase::Ended}) {
        runFrames();
        ASSERT_EQ(input().touches().size(), 1u);
        EXPECT_EQ(input().touches()[0].phase, phase);
        EXPECT_EQ(input().touches()[0].delta, phase == Phase::Moved ? Vec2(40, 10) : Vec2(0));
        EXPECT_FALSE(input().mouseHeld());
    }
    runFrames();
    EXPECT_TRUE(input().touches().empty());
    EXPECT_THAT(input().mousePosition(), IsNear(50, 20));
}

TEST_F(InputTest, TwoClicksWithinOneFrameAreTwoPresses) {
    for (int i = 0; i < 2; ++i) {
        input().mouseDown();
        input().mouseUp();
    }
    int presses = 0;
    for (int i = 0; i < 6; ++i) {
        runFrames();
        presses += input().mousePressed() && input().mouseHeld();
    }
    EXPECT_EQ(presses, 2);
    EXPECT_FALSE(input().mouseHeld());
}

TEST_F(InputTest, TheBackgroundLiftsEverythingAndStopsTheFrameClock) {
    finger.press({0, 0});
    input().keyDown(Key::Left);
    runFrames();
    const double before = now();

    engine().setInBackground(true);
    runFor(5);
    engine().setInBackground(false);
    engine().frame(30);

    // The 30 second frame counts as one longest step and the 5 seconds in the background as none,
    // while real time counts both.
    EXPECT_NEAR(now() - before, Engine::LONGEST_STEP, 1e-9);
    EXPECT_GT(realNow(), 35);
    EXPECT_EQ(input().touches().at(0).phase, Phase::Ended);
    EXPECT_FALSE(input().keyHeld(Key::Left));
}

}  // namespace
