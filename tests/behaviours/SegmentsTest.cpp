/*
 * Drags, drops and presses objects with a simulated finger, then checks where they end up, which
 * messages they sent and what was logged. The placed behaviour is reached through thing, and
 * carry() steps frames after lifting the finger so that the result of a drop can be seen.
 */
#include "behaviours/Segments.h"
#include "platform/physics/RigidBody.h"
#include "support/BehaviourTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SegmentsTest : public BehaviourTest {
protected:
    /// Of two segments, so that the shuffle has to swap them.
    void placePuzzle() {
        // The parent's y of 200 and the segments' -200 cancel out, so the two homes lie at (-150,
        // 0) and (150, 0), where the drags below begin.
        place<ObjectPuzzle>(R"(onCompleteMessage="DONE" onCompleteFadeTime="1")", R"(position="0 200")", R"(
            <object name="left" picture="ui/slot" position="-150 -200"/>
            <object name="right" picture="ui/slot" position="150 -200"/>)");
    }

    void carry(Vec2 from, Vec2 to) {
        finger.drag(from, to);
        finger.lift();
        runFrames();
    }
};

TEST_F(SegmentsTest, APuzzleNeverBeginsSolved) {
    // Placed twenty times, since one lucky shuffle would prove nothing.
    for (int i = 0; i < 20; ++i) placePuzzle();
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(SegmentsTest, SwappingSolvesThePuzzleForGood) {
    placePuzzle();
    const auto left = thing->child("left");
    // The shuffle has put left in right's home. A drop 20 and 10 off its own home snaps to it
    // exactly, and right goes home without being dragged.
    carry({150, 0}, {-130, 10});
    EXPECT_THAT(left->position(), IsNear(-150, 0, 0));
    EXPECT_THAT(thing->child("right")->position(), IsNear(150, 0, 0));

    // A solved puzzle ignores the finger, so left stays at -150 while the fade of one second runs
    // out.
    carry({-150, 0}, {0, 0});
    runFor(1);
    EXPECT_THAT(left->position(), IsNear(-150, 0));
    EXPECT_EQ(ObjBase::GetAlpha(left), 0);
    EXPECT_THAT(messages, ElementsAre("DONE"));
}

TEST_F(SegmentsTest, ASegmentStaysWhereItIsDroppedAndNearHomeWillDo) {
    placePuzzle();
    carry({150, 0}, {0, -200});
    EXPECT_THAT(thing->child("left")->position(), IsNear(0, -200, -5));
    // Landing 8 off is near enough for right, but left still lies in the open, so nothing is sent
    // yet.
    carry({-150, 0}, {150, 8});
    EXPECT_THAT(messages, IsEmpty());
    carry({0, -200}, {-150, -8});
    EXPECT_THAT(messages, ElementsAre("DONE"));
}

TEST_F(SegmentsTest, PartsOfOneKeyReportOnceWhenTheyAreNear) {
    const auto other = load(R"(<object position="900 21"><ObjectPart/></object>)");
    load(R"(<object position="0 500"><ObjectPart partKey="ANOTHER"/></object>)");
    place<ObjectPart>(R"(okMessage="OK" okDXY="-1 20")");
    EXPECT_THAT(messages, IsEmpty());
    // The y offset falls from 21 to 20, just within okDXY, while 900 in x passes because -1 leaves
    // that axis unchecked. Three frames still give one message.
    other->setXY({900, -20});
    runFrames(3);
    EXPECT_THAT(messages, ElementsAre("OK"));
}

TEST_F(SegmentsTest, ATouchSpinsABodyAtItsOwnPace) {
    place<ObjectRigid>(R"(delayAnimation="0.4")", "", R"(<RigidBody useGravity="false" mass="0.001"/>)");
    runFor(1);
    finger.press({0, 0});
    runFor(1);
    // With 0.4 seconds between pushes, one second of touch has room for three, at about 0, 0.4 and
    // 0.8.
    EXPECT_EQ(std::ranges::count(logged, "rigid torqued"), 3);
    EXPECT_GT(thing->get<RigidBody>()->angularVelocity().z, 0);
}

}  // namespace
