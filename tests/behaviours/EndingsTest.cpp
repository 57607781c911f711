/*
 * Checks when objects delete or freeze themselves: after a sound has ended, on a message, on a
 * tap, or at once on a certain platform. Deletion is seen through references that turn empty.
 */
#include "behaviours/Endings.h"
#include "platform/device/Device.h"
#include "support/BehaviourTest.h"

namespace {

class EndingsTest : public BehaviourTest {
protected:
    void expectToEndWithTheHorn() {
        // Time is counted from this call, so whatever starts the sound must come directly before
        // it.
        const double start = now();
        ASSERT_TRUE(runUntil([&] { return !thing; }));
        EXPECT_NEAR(since(start), findAsset<AudioClip>("effects/horn")->length, 4 * FRAME);
    }
};

TEST_F(EndingsTest, DeletionWaitsForTheSound) {
    const char* horn = R"(<AudioSource clip="effects/horn" playOnAwake="true"/>)";
    place<ObjectDestroyOnFinish>("", "", horn);
    expectToEndWithTheHorn();

    place<ObjectDestroyOnMessage>(R"(messageToDestroy="GO")", "", horn);
    send("GO");
    expectToEndWithTheHorn();

    place<ObjectDestroyOnTap>(R"(audioAction="effects/horn")");
    // The pause shows that the horn is timed from the tap, not from the object's creation.
    runFor(1);
    finger.tap({0, 0});
    expectToEndWithTheHorn();
}

TEST_F(EndingsTest, AnObjectGoesOnlyOnThePhoneThatItNames) {
    using enum Device::Platform;
    for (const auto platform : {Desktop, Android, iPhone}) {
        // The platform must be set before loading, as the object may already be gone when load
        // returns.
        device().platform = platform;
        EXPECT_EQ(!load(R"(<object><ObjectDestroyOnOS onAndroid="true"/></object>)"), platform == Android);
        EXPECT_EQ(!load(R"(<object><ObjectDestroyOnOS oniOS="true"/></object>)"), platform == iPhone);
    }
}

TEST_F(EndingsTest, AFrozenChildTakesNoMoreTaps) {
    place<ObjectFreeze>(R"(messageToStart="STOP")", "",
                        R"(<object position="200 0"><BoxCollider size="50 50 1"/>
        <TouchObject onTapMessage="TAP"/></object>)");
    // This first tap proves that the child responds before its parent freezes it.
    finger.tap({200, 0});
    send("STOP");
    finger.tap({200, 0});
    EXPECT_THAT(messages, testing::ElementsAre("TAP"));
}

}  // namespace
