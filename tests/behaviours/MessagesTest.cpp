/*
 * Checks the components that turn messages, taps, time, places and collisions into further
 * messages. A test triggers them with send() or the finger, lets time pass and compares the log of
 * sent messages, which does not contain what the test itself put in through send(). takeMessages()
 * also empties that log, so the next check starts from nothing, whereas reading `messages` leaves
 * it as it is.
 */
#include "behaviours/Messages.h"
#include "support/BehaviourTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using MessagesTest = BehaviourTest;

TEST_F(MessagesTest, ACollectorWaitsForEveryEntryOfItsSet) {
    const auto collector = place<ObjectMessageCollector>(
        R"(messagesToCollect="A; A; B" onCompleteMessage="A" resetOnFinish="true")");
    collector->onCompleteAction = [&] { messages.emplace_back("action"); };
    for (const bool last : {false, true}) {
        // The first round resets the collector when it finishes and the second does not, which is
        // why the full set sent after the loop goes unanswered.
        collector->resetOnFinish = !last;
        // One A is still missing here: a second B does not stand in for it, and the lower-case "a"
        // is no match. The collector's own "A" from the round before must not count either, or
        // this round would complete too early.
        for (const char* message : {"B", "B", "a", "A"}) send(message);
        EXPECT_THAT(messages, IsEmpty());
        send("A");
        EXPECT_THAT(takeMessages(), ElementsAre("A", "action"));
    }
    for (const char* message : {"A", "A", "B"}) send(message);
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(MessagesTest, AGeneratorIsSwitchedOnAndOffByTheSameTriggers) {
    place<ObjectMessageGenerator>(R"(startOnAwake="true" messageToStart="GO" messageToThrow="TICK")");
    runFor(20.5);
    // Pauses between one and two seconds allow 10 to 20 ticks in this time; the strict bounds also
    // rule out a pause fixed at either end.
    EXPECT_THAT(takeMessages().size(), testing::AllOf(testing::Gt(10), testing::Lt(20)));
    finger.tap(*thing);
    takeMessages();
    // Had the tap not switched the generator off, these five seconds would leave ticks in the log
    // and fail the check below.
    runFor(5);
    send("GO");
    runFor(0.9);
    EXPECT_THAT(messages, IsEmpty());
    runFor(1.1);
    EXPECT_THAT(messages, ElementsAre("TICK"));
}

TEST_F(MessagesTest, PlacesAreWatchedExactly) {
    const Ref<Object> key = load(R"(<object name="key" position="10 20"/>)");
    place<ObjectMessageOnPosition>(
        R"(objNames="thing; key" positions="0 0 0; 10 20 0" onEnterMessage="IN" onExitMessage="OUT")");
    // Being off by 0.001 already counts as having left, and going on to 50 sends no second "OUT".
    // `thing` stays on its own place throughout, so the key alone decides.
    for (const float x : {10.0f, 10.001f, 50.0f, 10.0f}) {
        key->setXY({x, 20});
        runFrames(2);
    }
    EXPECT_THAT(messages, ElementsAre("IN", "OUT", "IN"));
}

TEST_F(MessagesTest, ATimetableSendsOneMessageAFrameAndRestartsOnlyByGo) {
    const auto timetable = place<ObjectMessageOnTimeGenerator>(
        R"(messageToStart="GO" messageList="A; B; C" timeList="0.5; 1; 1" onStopMessage="END")");
    send("GO");
    runFor(0.6);
    // Go() starts the table anew at 0.6 s, so a second "A" comes at 1.1 s. The "GO" sent at 1.5 s
    // must be ignored while the table runs: "B" is still due at 1.6 s, one second after Go().
    timetable->Go();
    runFor(0.9);
    send("GO");
    EXPECT_THAT(takeMessages(), ElementsAre("A", "A"));
    ASSERT_TRUE(runUntil([&] { return !messages.empty(); }, 0.2));
    EXPECT_THAT(takeMessages(), ElementsAre("B"));
    // "B" and "C" share the time 1, yet "C" has to wait for the next frame.
    runFrames();
    EXPECT_THAT(takeMessages(), ElementsAre("C", "END"));
    runFor(2);
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(MessagesTest, ASenderHasAMessageForEachTapAndThenTakesNoMore) {
    const auto sender = place<ObjectMessageSender>(R"(onTapMessageSet="A; B")");
    sender->onTapActionExtern = [&] { messages.emplace_back("tap"); };
    for (int tap = 0; tap < 5; ++tap) finger.tap(*thing);
    // The third tap finds the list used up and still calls the action; the fourth and fifth do
    // nothing.
    EXPECT_THAT(messages, ElementsAre("A", "tap", "B", "tap", "tap"));
}

TEST_F(MessagesTest, ASetGeneratorGoesRoundItsListByItselfOrByTaps) {
    // Its first message is also its start message, which must not start it over and over.
    place<ObjectMessageSetGenerator>(R"(messagesToThrow="A; B" messageToStart="A" minDT="1" maxDT="1")");
    finger.tap(*thing);
    runFor(2);
    EXPECT_THAT(messages, IsEmpty());
    send("A");
    runFor(2.5);
    EXPECT_THAT(takeMessages(), ElementsAre("A", "B", "A"));

    place<ObjectMessageSetGenerator>(
        R"(messagesToThrow="A; B; C" startOnAwake="true" throwOnTap="true" randomize="true" minDT="0")");
    runFor(3);
    EXPECT_THAT(takeMessages(), ElementsAre("A"));
    for (int tap = 0; tap < 30; ++tap) finger.tap(*thing);
    EXPECT_THAT(messages, testing::AllOf(testing::SizeIs(30), testing::IsSupersetOf({"A", "B", "C"})));
    // Going round the list in order never puts two equal messages side by side, so such a pair
    // shows that they are drawn at random.
    EXPECT_NE(std::ranges::adjacent_find(messages), messages.end());
}

TEST_F(MessagesTest, ABumpIsReportedUnlessItsNameIsIgnoredOrNoneIs) {
    // With an empty list of ignored names no bump is reported at all, as the third case shows.
    for (const auto& [ignored, count] : {std::pair{"floor", 1}, {"floor; ball", 0}, {"", 0}}) {
        place<ObjectOnCollideMessage>(fmt::format(R"(onCollisionMessage="BUMP" ignoredNames="{}")", ignored));
        const Ref<Object> ball =
            load(R"(<object name="ball" position="0 80"><SphereCollider radius="10"/><RigidBody/></object>)");
        runFor(0.5);
        EXPECT_EQ(takeMessages().size(), count) << ignored;
        ball->destroy();
    }
}

TEST_F(MessagesTest, AStateLastsAWhileAndThenTheRestingOneReturns) {
    provide("templates/rest.xml", R"(<object name="rest" position="500 0"/>)");
    provide("templates/wave.xml", R"(<object name="wave"/>)");
    place<ObjectStates>(R"(baseStateName="rest" stateNames="wave; no-such" stateSwitchMessages="HI; HIDE")",
                        R"(position="30 40")", R"(<object name="placeholder"/>)");
    // The state takes the coordinates of its owner, not the 500 from its template.
    EXPECT_THAT(thing->child("rest")->position(), IsNear(30, 40));
    for (int again = 0; again < 2; ++again) {
        send("HI");
        // The second "HI" comes after 0.8 s and must start the time afresh; otherwise "wave" would
        // be gone by 1.6 s.
        runFor(0.8);
        EXPECT_TRUE(thing->child("wave"));
    }
    send("HIDE");
    // "HIDE" belongs to a state without a template, so the object stays empty until the resting
    // state returns.
    EXPECT_EQ(thing->childCount(), 0);
    runFor(1.1);
    EXPECT_TRUE(thing->child("rest"));
}

TEST_F(MessagesTest, WhatAListLacksIsOneErrorAndNothingIsSent) {
    load(R"(
        <object name="script">
          <ObjectMessageOnPosition objNames="nobody" positions="0 0 0" onEnterMessage="IN"/>
          <ObjectMessageOnPosition objNames="script" onEnterMessage="IN"/>
          <ObjectMessageOnTimeGenerator messageToStart="GO" messageList="A; B" timeList="0"/>
          <ObjectStates stateSwitchMessages="GO"/>
        </object>)");
    // Sent twice, so that a component which complains on each trigger would show up as an extra
    // error.
    send("GO");
    send("GO");
    runFor(1);
    using testing::HasSubstr;
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("nobody"), HasSubstr("positions"), HasSubstr("timeList"),
                                          HasSubstr("stateNames")));
    EXPECT_THAT(messages, IsEmpty());
}

}  // namespace
