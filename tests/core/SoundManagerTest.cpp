/*
 * Follows one music source through changes of clip, stops and muting. The fixture starts the sea
 * music before each test, and a later request first fades the old clip for a second, so tests step
 * through time and read the clip and volume in between.
 */
#include "core/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

class SoundManagerTest : public GameTest {
protected:
    SoundManagerTest() {
        SoundManager::init();
        music = SoundManager::MANAGER();
        source = music->object().get<AudioSource>();
        music->startSound(sea);
        runFrames();
    }

    // Null while the source is silent, even if a clip is still assigned to it.
    Asset<AudioClip> playing() const { return source->isPlaying() ? source->clip() : nullptr; }

    const Asset<AudioClip> sea = loadAsset<AudioClip>("music/sea");
    const Asset<AudioClip> cave = loadAsset<AudioClip>("music/cave");
    Ref<SoundManager> music;
    Ref<AudioSource> source;
};

TEST_F(SoundManagerTest, OtherMusicStartsAtFullVolumeAfterAFadeOfOneSecond) {
    music->startSound(cave, "BEGUN");
    runFor(0.5);
    EXPECT_EQ(playing(), sea);
    EXPECT_NEAR(source->volume(), 0.5, 0.02);
    runFor(0.6);
    EXPECT_EQ(playing(), cave);
    EXPECT_EQ(source->volume(), 1);
    music->setVolume(0.3f);
    // Longer than the clip, so the music must loop to be still playing.
    runFor(cave->length + 1);
    EXPECT_EQ(playing(), cave);
    EXPECT_EQ(source->volume(), 0.3f);
    EXPECT_THAT(messages, ElementsAre("BEGUN"));
}

TEST_F(SoundManagerTest, AStopDropsTheWaitingClipAndTheSameMusicFadesBackIn) {
    music->startSound(cave);
    music->stopSound();
    runFor(0.5);
    // The fade has reached 0.5 and turns round from there, so a quarter of a second later the
    // volume is 0.75.
    music->startSound(sea);
    runFor(0.25);
    EXPECT_NEAR(source->volume(), 0.75, 0.02);
    music->startSound(nullptr);
    runFor(1);
    EXPECT_EQ(playing(), nullptr);
}

TEST_F(SoundManagerTest, UnmutingResumesWhatWasAskedForLast) {
    music->startSound(cave);
    music->Mute();
    runFor(2);
    EXPECT_EQ(playing(), nullptr);
    music->Unmute();
    runFrames();
    EXPECT_EQ(playing(), cave);

    music->Mute();
    // A request made while muted makes no sound but replaces the clip that unmuting will start.
    music->startSound(sea);
    runFrames(2);
    EXPECT_EQ(playing(), nullptr);
    EXPECT_THAT(messages, ElementsAre("DICTOR-OFF"));
    music->Unmute();
    runFrames();
    EXPECT_EQ(playing(), sea);
}

}  // namespace
