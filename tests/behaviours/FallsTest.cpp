/*
 * Drops objects with and without a rigid body and measures their speed, turn, sounds and lifetime.
 * Each test builds its object through drop, then advances frames, and the frame counts matter
 * because speeds are built up step by step at 60 frames a second. Tilt is set through the
 * simulated input and stays in force for the frames that follow.
 */
#include "behaviours/Falls.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "support/GameTest.h"

namespace {

class FallsTest : public GameTest {
protected:
    void drop(const std::string& components) {
        thing = load(R"(<object><SphereCollider radius="50"/>)" + components + "</object>");
    }
    // Speed is measured from the movement over one frame, so it also works without a rigid body,
    // but each call advances the game by a frame.
    Vec2 speedNow() {
        const Vec2 before = thing->xy();
        runFrames();
        return (thing->xy() - before) / dt();
    }
    RigidBody& body() { return *thing->get<RigidBody>(); }

    Ref<Object> thing;
};

TEST_F(FallsTest, ASimpleFallGainsSpeedAndEndsBeyondTheScreen) {
    drop(R"(<ObjectFallSimple accelerationRate="0" killOutside="true"/>)");
    thing->get<ObjectFallSimple>()->addVelocity({20, 0, 0});
    thing->get<ObjectFallSimple>()->addTorque(90);
    // The frame inside speedNow is the sixtieth, so exactly one second has passed: a fall of 300
    // units a second and a turn of 90 degrees.
    runFrames(59);
    EXPECT_THAT(speedNow(), IsWithin(0.1f, 20, -300));
    EXPECT_NEAR(thing->localAngle(), 90, 0.1);
    EXPECT_TRUE(runUntil([&] { return thing->xy().y < -470; }));
    runFrames(2);
    EXPECT_FALSE(thing);
}

TEST_F(FallsTest, ASimpleFallIsPulledALittleByTiltAndByAFinger) {
    drop(R"(<ObjectFallSimple spin="FOLLOW" lifeTime="1"/>)");
    // One frame of falling gives 300 / 60 = 5, and the pull adds 50.
    EXPECT_THAT(speedNow(), IsWithin(0.1f, 0, -55));
    EXPECT_NEAR(thing->localAngle(), 270, 0.1);
    input().setAcceleration({-0.3f, 0, -1});
    EXPECT_NEAR(speedNow().x, -50, 0.1);
    finger.press({30, 0});
    runFrames();
    EXPECT_GT(speedNow().x, 45);
    finger.lift();
    // The sideways speed is back at 50 and hasn't grown, so these pulls move the object without
    // building up speed.
    EXPECT_NEAR(speedNow().x, -50, 0.1);
    runFor(1);
    EXPECT_FALSE(thing);
}

TEST_F(FallsTest, ABodySleepsUntilItIsFlickedAndLivesFromThen) {
    drop(R"(<RigidBody/><ObjectFall sleepOnStart="true" lifeTime="1"/>)");
    // The wait is longer than the lifetime, which therefore can't have started while the body
    // sleeps.
    runFor(2);
    EXPECT_THAT(thing->position(), IsNear(0, 0));
    finger.drag({0, 0}, {30, 0}, 3);
    // Thirty units in three frames are 10 a frame, or 600 a second.
    EXPECT_NEAR(body().velocity().x, 600, 1);
    finger.lift();
    runFor(0.8);
    EXPECT_GT(thing->xy().x, 400);
    runFor(0.2);
    EXPECT_FALSE(thing);
}

TEST_F(FallsTest, TiltTakesThePlaceOfGravityAndCarriesABodyOffTheScreen) {
    input().setAcceleration({0.02f, 0.01f, -1});
    drop(R"(<RigidBody/><ObjectFall killOutside="true"/>)");
    runFor(1);
    // A tilt of 0.02 and 0.01 gives 200 and 100 after a second; the upward motion shows that
    // normal gravity is off.
    EXPECT_THAT(body().velocity(), IsWithin(8, 200, 100));
    EXPECT_TRUE(runUntil([&] { return thing->xy().x > 495; }));
    runFrames(4);
    EXPECT_FALSE(thing);
}

TEST_F(FallsTest, ALandingSoundsAgainOnlyAfterARealJump) {
    load(R"(<object position="0 -150"><BoxCollider size="1000 100 100"/></object>)");
    drop(R"(<RigidBody/><AudioSource/><ObjectFall collisionAudio="effects/bump"/>)");
    const auto soundsAfterJump = [&](float speed) {
        body().setVelocity({0, speed, 0});
        const bool heard = runUntil([&] { return thing->get<AudioSource>()->isPlaying(); }, 2);
        // The ball must settle and the sound must end before the next jump, or the old sound would
        // be heard as a new one.
        runFor(2);
        return heard;
    };
    EXPECT_TRUE(soundsAfterJump(0));
    EXPECT_FALSE(soundsAfterJump(160));
    EXPECT_TRUE(soundsAfterJump(400));
}

TEST_F(FallsTest, ATapSendsABodyIntoTheDepth) {
    drop(R"(<RigidBody mass="3" useGravity="false"/><ObjectFallZ scaleVsDeep="0.2" startSpeed="10 0 0"
        startRotationMin="1" startRotationMax="1" lifeTime="2"/>)");
    runFor(3);
    EXPECT_THAT(thing->position(), IsNear(0, 0, 0));
    finger.tap(*thing);
    runFor(1);
    EXPECT_NEAR(thing->position().x, 10, 1);
    EXPECT_NEAR(thing->position().z, 5, 0.6);
    // At depth 5 the scale is 1 / (1 + 0.2 × 5) = 0.5, and one radian of turn is about 57 degrees.
    EXPECT_NEAR(thing->localScale().x, 0.5, 0.04);
    EXPECT_NEAR(thing->localAngle(), 57, 4);
    runFor(1.1);
    EXPECT_FALSE(thing);
}

}  // namespace
