/*
 * Checks the behaviours that turn an object by itself, by a finger or by taps, together with a
 * puzzle made of turnable pipes. Most tests work out the angle from speed and time or from the
 * path of the finger, and compare it within half a degree. Repeated triggers are sent in the
 * middle of a motion on purpose, since a running turn must not be restarted by them. Negative
 * angles are clockwise.
 */
#include "behaviours/Rotations.h"
#include "platform/device/Screen.h"
#include "support/BehaviourTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(IsTurnedBy, degrees, "") {
    *result_listener << "turned by " << arg->localAngle();
    return std::abs(angleFromTo(arg->localAngle(), degrees)) < 0.5f;
}

using RotationsTest = BehaviourTest;

TEST_F(RotationsTest, ASpinIsNotDisturbedAndEndsWhereItBegan) {
    place<ObjectRotate>(R"(messageToStart="GO" rotationNumber="5" rotationTime="2" linear="true" dir="-1")");
    send("GO");
    runFor(0.1);
    // Five turns in two seconds are 900 degrees a second, so 0.1 s gives 90, clockwise because of
    // dir.
    EXPECT_THAT(thing, IsTurnedBy(-90));
    // A spin restarted from here would take -90 as its base and end there instead of at 0.
    send("GO");
    runFor(2.1);
    EXPECT_THAT(thing, IsTurnedBy(0));

    place<ObjectRotate>(R"(startOnAwake="true" loop="true" rotationNumber="0.25")");
    runFor(2.5);
    // A loop goes on from the angle it has reached: a quarter turn a second for 2.5 s is 225.
    EXPECT_THAT(thing, IsTurnedBy(225));
}

TEST_F(RotationsTest, ARotorTurnsWithTheFingerWhileItIsSwitchedOn) {
    place<ObjectRotor>(R"(messageToStart="ON" messageToStop="OFF")", R"(position="100 100" rotation="10")");
    const auto turnAQuarter = [&] {
        // The finger goes from the right of the rotor to below it, a quarter clockwise. Its
        // distance changes from 40 to 300, which must not matter.
        finger.drag({140, 100}, {100, -200});
        finger.lift();
    };
    turnAQuarter();
    EXPECT_THAT(thing, IsTurnedBy(10));
    send("ON");
    turnAQuarter();
    turnAQuarter();
    EXPECT_THAT(thing, IsTurnedBy(-170));
    send("OFF");
    turnAQuarter();
    EXPECT_THAT(thing, IsTurnedBy(-170));
}

TEST_F(RotationsTest, ATappedRotorReportsEachArrivalAtItsZeroOnce) {
    const auto rotor =
        place<ObjectRotorTap>(R"(onZeroMessage="ZERO" angleStep="180" randomStartRotation="false")");
    for (int round = 0; round < 2; ++round) {
        // Set while the rotor already stands at zero, and the taps of this round still work: the
        // block takes hold on the next arrival.
        rotor->blockOnZero = round == 1;
        finger.tap(*thing);
        // Tapped while still turning, so it must be ignored; a second step of 180 would lead back
        // to 0.
        finger.tap(*thing);
        runFor(1);
        EXPECT_THAT(thing, IsTurnedBy(180));
        finger.tap(*thing);
        runFor(0.9);
        // The turn back is still under way, so its arrival may not be reported yet.
        EXPECT_THAT(messages, IsEmpty());
        runFor(1);
        EXPECT_THAT(takeMessages(), ElementsAre("ZERO"));
    }
    finger.tap(*thing);
    EXPECT_FALSE(rotor->isRotated());
}

TEST_F(RotationsTest, APipelineIsSolvedWhenEveryPipeIsBack) {
    const Ref<Object> board = load(R"(
        <object><ObjectPipeline onCompleteMessage="DONE"/>
          <object name="fixed" tag="STATIC" position="-200 0"><BoxCollider size="100 100 1"/></object>
          <object name="a"><BoxCollider size="100 100 1"/></object>
          <object name="b" position="200 0"><BoxCollider size="100 100 1"/></object>
        </object>)");
    // The pipe tagged STATIC must not react to a tap.
    finger.tap({-200, 0});
    for (const Ref<Object>& pipe : {board->child("a"), board->child("b")}) {
        const int quarters = roundToInt(pipe->localAngle() / 90);
        ASSERT_THAT(quarters, testing::AnyOf(1, 2));
        // A pipe that starts at one quarter needs three taps and one at two quarters needs two.
        // The wait before each tap lets the previous turn end, since a tap during a turn could be
        // lost and the count would no longer fit.
        for (int each = quarters; each < 4; ++each) {
            runFor(0.5);
            finger.tap(*pipe);
            EXPECT_THAT(messages, IsEmpty());
        }
    }
    ASSERT_TRUE(runUntil([&] { return !messages.empty(); }, 0.6));
    // Once solved, the board is closed: this tap on the middle pipe must neither turn it nor send
    // "DONE" again.
    finger.tap({0, 0});
    runFor(0.2);
    for (const Ref<Object>& pipe : board->children()) {
        EXPECT_THAT(pipe, IsTurnedBy(0));
        EXPECT_NEAR(pipe->localScale().x, 1.2, 0.02);
    }
    EXPECT_THAT(messages, ElementsAre("DONE"));
}

TEST_F(RotationsTest, TheWheelTurnsAboutItsOwnCentreOnEveryScreen) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {2400, 1080}, {800, 480}, {2048, 1536}}) {
        SCOPED_TRACE(width);
        screen().fitInto(width, height);
        const Ref<Object> canvas = load(R"(
            <object><Canvas/><EventSystem/>
              <object position="-200 150"><RectTransform anchor="bottom right" size="240 240"/><Image/><ObjectRotateUI/></object>
            </object>)");
        const Ref<Object> wheel = canvas->child(0);
        const Ref<ObjectRotateUI> steering = wheel->get<ObjectRotateUI>();
        float steered = 0;
        steering->onRotate.subscribe(*wheel, [&](float angle) {
            EXPECT_NE(angle, 0);
            steered += angleFromTo(0, angle);
        });
        // The anchor is the bottom right corner. At 1024 by 768 that is (512, -384), which puts
        // the centre at (312, -234).
        const Vec2 centre{screen().aspect() * 384 - 200, 150 - 384};

        finger.press(centre + 100.0f * directionOf(150));
        // From 150 to 220 degrees makes 70, although the finger also comes closer to the centre.
        // The way is split into steps, so the reported angles have to be added up.
        finger.moveTo(centre + 60.0f * directionOf(220), 5);
        EXPECT_THAT(wheel, IsTurnedBy(70));
        EXPECT_NEAR(steered, 70, 0.5);

        steering->Lock(true);
        finger.moveTo(centre + 100.0f * directionOf(90));
        finger.lift();
        // Unlocked only after the finger has lifted, so the movement made under the lock must not
        // be applied later.
        steering->Unlock();
        runFrames();
        EXPECT_THAT(wheel, IsTurnedBy(70));
        canvas->destroy();
    }
}

TEST_F(RotationsTest, AShakeTakesTheShapeOfItsWave) {
    // With angleMax 60, a loop follows a plain sine: 30, 60, -60. A single swing also dies down:
    // 60 * 0.5 * 11/12 = 27.5, then 60 * 9/12 = 45 and -60 * 3/12 = -15. `half` folds that last
    // value to the side of dir. The linear wave climbs evenly, 20 being a third of 60, and neither
    // dies down nor folds.
    const struct {
        const char* fields;
        float clockwise[3];  ///< after 1/12, 3/12 and 9/12 of a swing
    } waves[] = {
        {R"(dir="1" loop="true")", {30, 60, -60}},
        {R"(dir="1" linear="true" half="true")", {20, 60, -60}},
        {R"(dir="1")", {27.5, 45, -15}},
        {R"(dir="-1" half="true")", {-27.5, -45, -15}},
    };
    for (const auto& wave : waves) {
        SCOPED_TRACE(wave.fields);
        place<ObjectShaker>(wave.fields + std::string(R"( angleMax="60" messageToStart="GO")"),
                            R"(rotation="20")");
        send("GO");
        const float* expected = wave.clockwise;
        // The steps add up to 5, 15 and 45 frames, which at 60 a second are the twelfths named
        // above.
        for (const int frames : {5, 10, 30}) {
            runFrames(frames);
            send("GO");
            EXPECT_THAT(thing, IsTurnedBy(20 - *expected++));
        }
    }
}

TEST_F(RotationsTest, AShakerEndsAsItStood) {
    const auto shaker = place<ObjectShaker>(R"(messageToStop="STOP")", R"(rotation="20")");
    send("STOP");
    finger.tap(*thing);
    runFor(1.1);
    EXPECT_THAT(thing, IsTurnedBy(20));

    shaker->loop = true;
    finger.tap(*thing);
    // Two full swings and a quarter, where the deflection is large.
    runFor(2.25);
    EXPECT_THAT(thing, testing::Not(IsTurnedBy(20)));
    send("STOP");
    // Far less than the rest of the swing would take, so the stop has to cut it short.
    runFor(0.2);
    EXPECT_THAT(thing, IsTurnedBy(20));
}

}  // namespace
