/*
 * Checks the behaviours that move an object along a track, a trip, a jump, a wobble or a free
 * walk. A test starts the motion by message, tap or on awake, stops the clock part of the way
 * through and compares the position with the share of the time gone by. It then runs past the end,
 * where the object should stand at its final or home place and the finish message should be in the
 * log. Where the motion is still going, the looser IsAbout is used, since the exact frame shifts
 * the place a little.
 */
#include "behaviours/Jumps.h"
#include "behaviours/Tracks.h"
#include "behaviours/Trips.h"
#include "platform/animation/Animation.h"
#include "support/BehaviourTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MotionsTest : public BehaviourTest {
protected:
    /// Within what the tests' motions cover in two frames.
    static auto IsAbout(float x, float y) { return IsWithin(4.0f, x, y); }
};

TEST_F(MotionsTest, ATrackScalesOnTheWayAndEndsWithAJumpBack) {
    place<ObjectMove>(R"(moveFrom="0 0" moveTo="100 0" scaleTo="3" startPhase="0.5" loop="false"
                         startMessage="GO" onFinishMessage="DONE")",
                      R"(position="0 0 7")");
    // Half the phase puts the object at 50 and the scale at 2, midway between 1 and 3.
    EXPECT_THAT(thing->position(), IsAbout(50, 0));
    EXPECT_NEAR(thing->localScale().x, 2, 0.1);
    runFor(1);
    // The finished track returns to moveFrom, but the depth of 7 is the object's own and stays.
    EXPECT_THAT(thing->position(), IsNear(0, 0, 7));
    EXPECT_THAT(takeMessages(), ElementsAre("DONE"));
    send("GO");
    runFor(0.25);
    // The restart applies the start phase again: 0.5 plus a quarter of the one-second track gives
    // 75.
    EXPECT_THAT(thing->position(), IsAbout(75, 0));
}

TEST_F(MotionsTest, TiltDrivesATrackRoundOrToItsEnd) {
    const std::string track = R"(moveFrom="0 0" moveTo="100 0" accelerationRate="2" startFromAwake="false")";
    // A tilt of 0.5 times the rate of 2 drives the track at its normal speed, even though
    // startFromAwake is off.
    input().setAcceleration({0.5f, 0, 0});
    place<ObjectMoveAccelerator>(track + R"( loop="false")");
    runFor(1.5);
    EXPECT_THAT(thing->position(), IsNear(100, 0));

    input().setAcceleration({-0.5f, 0, 0});
    place<ObjectMove>(track);
    runFor(0.25);
    // Tilted the other way, a looping track leaves 0 backwards and comes in again from 100, so a
    // quarter of a second leads to 75.
    EXPECT_THAT(thing->position(), IsAbout(75, 0));
}

TEST_F(MotionsTest, ATripPausesResumesAndEndsAtItsBase) {
    const auto trip = place<ObjectMoveTo>(R"(moveVector="100 0" scaleTo="2 2 2" messageToStart="GO"
        messageToPause="WAIT" messageToReset="BACK" onCompleteMessage="DONE")",
                                          R"(position="10 0")");
    send("GO");
    runFor(0.25);
    send("WAIT");
    runFor(1);
    send("GO");
    runFor(0.25);
    trip->freeze();
    runFor(1);
    // Two runs of 0.25 s add up to half the trip: 10 + 50 = 60. Neither the second spent paused
    // nor the one spent frozen may count.
    EXPECT_THAT(thing->position(), IsAbout(60, 0));
    EXPECT_NEAR(thing->localScale().x, 1.5, 0.06);
    trip->unfreeze();
    runFor(0.6);
    EXPECT_THAT(takeMessages(), ElementsAre("DONE"));

    send("GO");
    runFor(0.25);
    send("BACK");
    runFrames(2);
    EXPECT_THAT(thing->position(), IsNear(10, 0));
    EXPECT_THAT(thing->localScale(), IsNear(1, 1, 1));
    // Just the first trip has reported "DONE"; a reset puts place and scale back without reporting
    // a finish.
    EXPECT_THAT(takeMessages(), ElementsAre("DONE"));
}

TEST_F(MotionsTest, ADisplacedTripGoesOnInALoopAndElseGoesHome) {
    const std::string trip = R"(moveVector="100 0" startPhase="0.5" startOnAwake="true" onTapMessage="TAP")";
    place<ObjectMoveTo>(trip + R"( loop="true" onLoopMessage="LAP")");
    runFor(0.7);
    // It starts halfway, so 50 + 70 = 120 wraps round to 20.
    EXPECT_THAT(thing->position(), IsAbout(20, 0));
    EXPECT_THAT(takeMessages(), ElementsAre("TAP", "TAP", "LAP"));
    place<ObjectMoveTo>(trip);
    runFor(0.2);
    // Without a loop the same start leads back to the base: 50 - 20 = 30, where going on would
    // give 70.
    EXPECT_THAT(thing->position(), IsAbout(30, 0));
}

TEST_F(MotionsTest, AGeneratorFillsUpAndScattersItsChildren) {
    place<ObjectMoveToGenerator>(
        R"(number="5" range="200 0" moveVector="0 100" moveTimeMax="1" messageToStart="GO")", "",
        "<object><ObjectMoveTo/></object><object/><object/>");
    send("GO");
    runFrames();
    send("GO");
    runFor(0.5);
    // Three children were given and two are added to reach the number of 5; the second "GO" must
    // not add more.
    ASSERT_EQ(thing->childCount(), 5);
    for (const Ref<Object>& child : thing->children()) {
        // The children without an ObjectMoveTo of their own have to travel as well, so each of
        // them is halfway up after half a second.
        EXPECT_NEAR(child->position().y, 50, 4);
        EXPECT_THAT(std::abs(child->position().x), testing::AllOf(testing::Gt(0), testing::Le(200)));
    }
}

TEST_F(MotionsTest, APanelSlidesOutAndBack) {
    place<ObjectMovingMenu>(
        R"(moveTo="0 -200" onMoveToMessage="OUT" onMoveBackMessage="IN" messageToStart="GO")");
    finger.tap(*thing);
    runFor(1.1);
    EXPECT_THAT(thing->position(), IsNear(0, -200));
    // Tap and message are interchangeable here: whichever comes, the panel goes to its other end.
    send("GO");
    runFor(1.1);
    EXPECT_THAT(thing->position(), IsNear(0, 0));
    EXPECT_THAT(takeMessages(), ElementsAre("OUT", "IN"));
}

TEST_F(MotionsTest, AJumpLoopsUntilToldToStopAndSendsNoTapMessageInTheAir) {
    const auto jump =
        place<ObjectJump>(R"(loop="true" onTapMessage="TAP" onLoopMessage="HOP" messageToStop="STOP")");
    int finished = 0;
    jump->onJumpFinish = [&](int id) { finished = id; };
    finger.tap(*thing);
    runFor(0.45);
    EXPECT_THAT(thing->position(), IsAbout(0, 200));
    // This tap falls in the middle of the jump, so it must not add a second "TAP" to the log.
    finger.tap(*thing);
    runFor(1);
    // The jump in progress is carried through to the ground, and that last landing sends no
    // further "HOP".
    send("STOP");
    runFor(1);
    EXPECT_THAT(thing->position(), IsNear(0, 0));
    EXPECT_EQ(finished, thing->id());
    EXPECT_THAT(takeMessages(), ElementsAre("TAP", "HOP"));
}

TEST_F(MotionsTest, AnUnlimitedJumpEndsBelowTheScreen) {
    place<ObjectJump>(R"(startOnAwake="true" limited="false" screenDY="100" onLimitMessage="GONE")");
    runFor(3);
    // Half the screen height is 384 and screenDY adds 100, so the fall ends at -484; the lower
    // bound leaves room for the overshoot of the last step.
    EXPECT_THAT(thing->position().y, testing::AllOf(testing::Le(-484), testing::Gt(-515)));
    EXPECT_THAT(takeMessages(), ElementsAre("GONE"));
}

TEST_F(MotionsTest, ALeapSwellsAtItsApex) {
    place<ObjectJump2D>(R"(scaleTo="3" messageToStart="GO")", R"(scale="2")");
    send("GO");
    runFor(0.5);
    EXPECT_THAT(thing->position(), IsAbout(100, 100));
    // scaleTo is the size itself and not a factor, as the start at 2 shows: a factor would give 6.
    EXPECT_NEAR(thing->localScale().x, 3, 0.01);
    runFor(0.6);
    EXPECT_THAT(thing->position(), IsNear(0, 0));
    EXPECT_EQ(thing->localScale().x, 2);
}

TEST_F(MotionsTest, AWobbleDiesDownOrKeepsToOneSide) {
    const std::string wobble =
        R"(dir="-1" oscillNum="1" maxDY="40" messageToStart="GO" messageOnFinish="DONE")";
    place<ObjectOscillator>(wobble + R"( loop="true" half="true")");
    send("GO");
    runFor(1.75);
    // At three quarters of a swing the wave is at its far side. With `half` it is folded to the
    // side of `dir`, and a loop keeps its full height, hence -40.
    EXPECT_THAT(thing->position(), IsWithin(1.0f, -20, -40));
    EXPECT_THAT(takeMessages(), IsEmpty());

    place<ObjectOscillator>(wobble);
    send("GO");
    runFrames(45);
    // A single run dies down evenly: a quarter of the 40 is left at three quarters of the time.
    // The sine is -1 there and dir is -1, so y is +10.
    EXPECT_THAT(thing->position(), IsNear(5, 10));
    runFor(1);
    EXPECT_THAT(thing->position(), IsNear(0, 0));
    EXPECT_THAT(takeMessages(), ElementsAre("DONE"));
}

TEST_F(MotionsTest, ATravelerFacesItsWayAndPacesItsAnimation) {
    provide("animations/bug.xml", R"(<animations><clip name="walk" length="1"/></animations>)");
    place<ObjectTraveler>(
        R"(travelSize="600 600" travelPause="-1" goAnimationRate="2" pauseAnimationRate="0.5")",
        R"(rotation="30")", R"(<Animation clip="bug/walk"/>)");
    const Vec2 start = thing->xy();
    // A negative pause means that it waits for a tap, however long that takes.
    runFor(2);
    EXPECT_EQ(thing->xy(), start);
    finger.tap(*thing);
    // Taken after the tap, so that movement during the tap itself does not spoil the measured
    // distance.
    const Vec2 from = thing->xy();
    runFrames(6);
    EXPECT_NEAR(distance(thing->xy(), from), 10, 0.01);
    // The original rotation of 30 stays as an offset to the direction of travel.
    EXPECT_NEAR(angleFromTo(angleOf(thing->xy() - from), thing->localAngle()), 30, 0.1);
    EXPECT_EQ(thing->get<Animation>()->speed(), 2);
    // At 100 units a second the longest way across the 600 by 600 area, its diagonal of about 849,
    // takes 8.5 s, so the walk is over by now.
    runFor(9);
    EXPECT_EQ(thing->get<Animation>()->speed(), 0.5f);

    const Vec2 rest = thing->xy();
    thing->get<ObjectTraveler>()->travelPause = 1;
    runFor(1.2);
    EXPECT_NE(thing->xy(), rest);
}

TEST_F(MotionsTest, TimesAndLengthsOfZeroLeaveTheObjectAlone) {
    // Each entry has a time, length or speed of zero, where a share of the way would mean dividing
    // by zero. The object must stay where it is, even after a tap.
    for (const char* component :
         {R"(ObjectMove moveFrom="0 0" moveTime="0")", R"(ObjectMove moveFrom="0 0" moveTo="0 0")",
          R"(ObjectMoveTo loop="true")", R"(ObjectJump jumpTime="0" limited="false")",
          R"(ObjectJump2D jumpTime="0")", R"(ObjectOscillator actionTime="0")",
          R"(ObjectTraveler travelSpeed="0" startOnAwake="true")"}) {
        thing = load(fmt::format(R"(<object><BoxCollider size="100 100 1"/><{}/></object>)", component));
        finger.tap(*thing);
        runFor(0.2);
        EXPECT_THAT(thing->position(), IsNear(0, 0)) << component;
        thing->destroy();
    }
}

}  // namespace
