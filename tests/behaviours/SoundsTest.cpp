/*
 * Plays clips through a sound player that is started by itself or by messages, and follows its
 * audio source over time: the end of a clip, the pause between two, and the fades.
 */
#include "behaviours/Sounds.h"
#include "platform/audio/AudioSource.h"
#include "support/BehaviourTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SoundsTest = BehaviourTest;

TEST_F(SoundsTest, ASingleClipReportsItsEndOnce) {
    place<ObjectSoundPlayer>(R"(audioActions="effects/gull" startOnAwake="true" onFinishMessage="END")");
    EXPECT_TRUE(isSounding(*thing));
    EXPECT_THAT(messages, IsEmpty());
    runFor(5);
    EXPECT_THAT(messages, ElementsAre("END"));
}

TEST_F(SoundsTest, ALoopPausesAndGoesOnToAnotherClip) {
    place<ObjectSoundPlayer>(
        R"(audioActions="effects/gull; effects/horn" startOnAwake="true" loop="true" pauseMin="1")");
    const auto source = thing->get<AudioSource>();
    const auto first = source->clip();
    // The pause is measured from the first frame of silence to the next sound, with two frames of
    // tolerance.
    ASSERT_TRUE(runUntil([&] { return !source->isPlaying(); }));
    const double ended = now();
    ASSERT_TRUE(runUntil([&] { return source->isPlaying(); }));
    EXPECT_NEAR(since(ended), 1, 2 * FRAME);
    EXPECT_NE(source->clip(), first);
}

TEST_F(SoundsTest, MessagesFadeItOutAndInAgain) {
    place<ObjectSoundPlayer>(
        R"(audioActions="effects/gull" messageToStart="GO" messageToStop="HUSH" onFinishMessage="END")");
    send("GO");
    const auto source = thing->get<AudioSource>();
    // Looping keeps the clip from running out, so the silence below can come only from the fade.
    source->loop = true;
    source->play();
    send("HUSH");
    runFor(0.5);
    // Half the volume after half a second means a fade of about one second. Being stopped this way
    // does not count as finishing, so END is not sent.
    EXPECT_NEAR(source->volume(), 0.5, 0.05);
    runFor(0.6);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_THAT(messages, IsEmpty());

    send("GO");
    runFor(1.1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->volume(), 1);
}

}  // namespace
