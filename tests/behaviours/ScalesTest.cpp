/*
 * Checks the behaviours that change an object's scale: by pulses, for good, between two sizes, by
 * distance or when hit. The tests start a change by message, tap, awake or collision and read the
 * scale at the peak and after the end. Where a pulse ends, the comparison is exact, so that no
 * rounding remains can build up from one pulse to the next.
 */
#include "behaviours/Scales.h"
#include "support/BehaviourTest.h"

namespace {

using testing::ElementsAre;

using ScalesTest = BehaviourTest;

TEST_F(ScalesTest, APulseSwellsAndReturnsAndIgnoresTapsMeanwhile) {
    place<ObjectScale>(R"(startMessage="GO" onTapMessage="TAP" number="2" scaleTime="2")",
                       R"(scale="2 2 2")");
    send("GO");
    runFor(0.5);
    // Two pulses share the two seconds, so the first peaks after half a second at one and a half
    // times the original 2.
    EXPECT_THAT(thing->localScale(), IsNear(3, 3, 3));
    send("GO");
    runFor(0.5);
    EXPECT_THAT(thing->localScale(), IsNear(2, 2, 2));
    runFor(1.1);
    EXPECT_EQ(thing->localScale(), Vec3(2));
    // The "GO" sent at the peak was ignored, so there is just one "TAP" so far.
    EXPECT_THAT(messages, ElementsAre("TAP"));
    finger.tap(*thing);
    EXPECT_THAT(messages, ElementsAre("TAP", "TAP"));
}

TEST_F(ScalesTest, ALoopingPulseGoesOnUntilItIsStopped) {
    const auto pulse = place<ObjectScale>(R"(startOnAwake="true" loop="true" onTapMessage="TAP")");
    runFor(2.5);
    EXPECT_THAT(thing->localScale(), IsWithin(0.02f, 1.5f, 1.5f));
    // Stopped at a peak, the pulse must be back at exactly 1 within 0.2 s and be ready for a new
    // tap.
    pulse->StopScale();
    runFor(0.2);
    EXPECT_EQ(thing->localScale(), Vec3(1));
    takeMessages();
    finger.tap(*thing);
    EXPECT_THAT(messages, ElementsAre("TAP"));
}

TEST_F(ScalesTest, AHalfPulseStaysAtItsPeak) {
    place<ObjectScaleXY>(R"(scaleX="2" scaleY="0.5" half="true" startFromAwake="true")");
    runFor(1.5);
    EXPECT_THAT(thing->localScale(), IsNear(2, 0.5f, 1));
}

TEST_F(ScalesTest, EveryTapMultipliesTheScaleAgain) {
    place<ObjectScaleTo>(R"(scaleTo="2 3 1" messageToStart="GO")");
    finger.tap(*thing);
    runFor(1);
    send("GO");
    runFor(1.1);
    // The factors apply to the scale reached before and not to the first one: 2 * 2 = 4 and 3 * 3
    // = 9.
    EXPECT_THAT(thing->localScale(), IsNear(4, 9, 1));
}

TEST_F(ScalesTest, GrowsAndShrinksBetweenTwoSizes) {
    const auto sizes = place<ObjectScaleUpDown>(
        R"(scaleMin="1 2" scaleMax="3 6" startFromMin="true" messageScaleUp="UP" messageScaleDown="DOWN")");
    send("UP");
    runFor(0.5);
    // Halfway through the second, both axes are in the middle of their own range: 1 to 3 and 2 to
    // 6.
    EXPECT_THAT(thing->localScale(), IsNear(2, 4, 1));
    runFor(1);
    EXPECT_THAT(thing->localScale(), IsNear(3, 6, 1));
    finger.tap(*thing);
    runFor(1);
    EXPECT_THAT(thing->localScale(), IsNear(1, 2, 1));

    // With no time to spread the change over, the size has to jump straight to its other end.
    sizes->scaleTime = 0;
    finger.tap(*thing);
    EXPECT_THAT(thing->localScale(), IsNear(3, 6, 1));
    send("DOWN");
    runFrames();
    EXPECT_THAT(thing->localScale(), IsNear(1, 2, 1));
}

TEST_F(ScalesTest, TheScaleFollowsTheDistanceToAPoint) {
    place<ObjectScalePosition>(R"(posTo="300 0 50" scaleTo="3 3 1")");
    // The start lies 300 from the point, and the scale grows with the share covered: 150 gives 2.
    // Beyond the point it shrinks again, and further away than the start it stays at 1. The 50 in
    // depth does not count.
    for (const auto& [x, scale] : {std::pair{-200, 1}, {0, 1}, {150, 2}, {300, 3}, {450, 2}}) {
        thing->setXY({x, 0});
        runFrames();
        EXPECT_THAT(thing->localScale(), IsNear(scale, scale, 1)) << x;
    }
    // Here the start is the point itself, so there is no distance to divide by and the full scale
    // applies at once.
    place<ObjectScalePosition>(R"(posTo="0 0 50" scaleTo="3 3 1")");
    EXPECT_THAT(thing->localScale(), IsNear(3, 3, 1));
}

TEST_F(ScalesTest, ATargetSwellsOnEveryHitButOnlyOnTheFirstTouch) {
    place<ObjectTarget>();
    // Polled for up to a second, because the ball needs time to fall and the swelling is short.
    const auto swells = [&] { return runUntil([&] { return thing->localScale().x > 1.3f; }, 1); };
    for (int hit = 0; hit < 2; ++hit) {
        const Ref<Object> ball =
            load(R"(<object position="0 200"><SphereCollider radius="10"/><RigidBody/></object>)");
        EXPECT_TRUE(swells());
        // Removed so that it cannot strike again while the target settles back to 1.
        ball->destroy();
        runFor(0.6);
        EXPECT_EQ(thing->localScale(), Vec3(1));
    }
    finger.tap(*thing);
    EXPECT_TRUE(swells());
    runFor(0.6);
    finger.tap(*thing);
    EXPECT_FALSE(swells());
}

}  // namespace
