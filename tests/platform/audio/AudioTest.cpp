/*
 * Checks sound from two sides: what an AudioSource reports while the engine runs frames, and what
 * reaches an output device. The fixture gives the tests one source without a clip and two loaded
 * clips. Tests of the source alone step the engine and ask isPlaying(). Tests of the mixer record
 * the output into a file in the data folder, then listen for sound or silence or compare the
 * samples themselves.
 */
#include "platform/audio/Audio.h"

#include <cstring>
#include <thread>

#include "platform/audio/AudioSource.h"
#include "platform/base/Files.h"
#include "support/EngineTest.h"
#include "support/SoundRecorder.h"

namespace {

class AudioTest : public EngineTest {
protected:
    // These initialisers run after the base class is constructed, so they can already load assets
    // and create objects.
    const Asset<AudioClip> pop = loadAsset<AudioClip>("effects/pop");
    const Asset<AudioClip> tune = loadAsset<AudioClip>("music/sea");
    const Ref<AudioSource> source = Object::create("speaker").add<AudioSource>();
};

TEST_F(AudioTest, AClipKnowsItsLengthAndADamagedOneIsAContentError) {
    EXPECT_GT(tune->length, 5);
    // One sample of tolerance, since length times rate need not be a whole number.
    EXPECT_NEAR(tune->decode().size(), tune->length * SAMPLE_RATE, 1);
    EXPECT_FALSE(findAsset<AudioClip>("effects/none"));
    provide("effects/bad.ogg", "OggS and no more");
    EXPECT_THROW(findAsset<AudioClip>("effects/bad"), ContentError);
}

TEST_F(AudioTest, PlaysForTheClipsLengthOfTheFrameClockOrLoops) {
    source->setClip(pop);
    source->play();
    // The five seconds in the background must not count: now() is compared below with the length
    // of the clip alone.
    engine().setInBackground(true);
    runFor(5);
    engine().setInBackground(false);
    EXPECT_TRUE(runUntil([&] { return !source->isPlaying(); }));
    EXPECT_NEAR(now(), pop->length, FRAME);

    source->loop = true;
    source->play();
    // Setting the clip that is already playing must not interrupt it, while a different clip stops
    // the source.
    source->setClip(pop);
    runFor(3 * pop->length);
    EXPECT_TRUE(source->isPlaying());
    source->setClip(tune);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, IsSilentOnAnInactiveObject) {
    const Ref<Object> awake =
        load(R"(<object><AudioSource clip="music/sea" volume="2" playOnAwake="true"/></object>)");
    EXPECT_TRUE(awake->get<AudioSource>()->isPlaying());
    // The file asks for 2, and the volume is held to its upper limit of 1.
    EXPECT_EQ(awake->get<AudioSource>()->volume(), 1);

    source->setClip(tune);
    source->play();
    source->object().setActive(false);
    EXPECT_FALSE(source->isPlaying());
    // A play() on an inactive object must not be remembered and start once the object is active
    // again.
    source->play();
    source->object().setActive(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, TheMixerFollowsTheSource) {
    const SoundRecorder device(dataFolder.path() / "sound");
    source->setClip(tune);
    source->loop = true;
    source->play();
    EXPECT_TRUE(device.hearsSound());

    source->setVolume(0);
    EXPECT_TRUE(device.hearsSilence());
    source->setVolume(1);
    engine().setInBackground(true);
    EXPECT_TRUE(device.hearsSilence());
    engine().setInBackground(false);
    // The clip is in use by a playing source here, so unloading must not cut the sound. After
    // stop(), the source must still be able to play it.
    content().unloadUnused();
    EXPECT_TRUE(device.hearsSound());

    source->stop();
    EXPECT_TRUE(device.hearsSilence());
    content().unloadUnused();
    source->play();
    EXPECT_TRUE(device.hearsSound());
    source->object().destroy();
    EXPECT_TRUE(device.hearsSilence());
}

TEST_F(AudioTest, TheMixerMixesTheSoundOfTwoVideosAndEndsEachAlone) {
    const std::filesystem::path file = dataFolder.path() / "sound";
    const SoundRecorder device(file);
    // Their addresses are the keys that tell the two streams apart; the values play no part.
    const int first = 0, second = 0;
    // Constant samples show who is heard: 1000 is the first alone, 2000 the second alone, 3000
    // both added.
    audio().output()->stream(&first, Samples(SAMPLE_RATE, 1000));
    audio().output()->stream(&second, Samples(SAMPLE_RATE, 2000));
    // Waits at most 100 times 30 ms. SAMPLE_RATE / 2 bytes are SAMPLE_RATE / 4 samples of two
    // bytes, twice the mixed stretch that is demanded below.
    for (int wait = 0; wait < 100 && file_size(file) < SAMPLE_RATE / 2; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    audio().output()->clearStream(&first);
    EXPECT_TRUE(device.hearsSound());

    const std::string bytes = readFile(file).value();
    // The division rounds down, so half a sample at the end of the file is left out.
    std::vector<int16_t> heard(bytes.size() / sizeof(int16_t));
    std::memcpy(heard.data(), bytes.data(), heard.size() * sizeof(int16_t));
    // Zeros are silence around the streams, which hold none themselves.
    std::erase(heard, 0);
    // The device may take a piece of the first before the second has come.
    const auto mixed = std::ranges::find_if(heard, [](int16_t sample) { return sample != 1000; });
    const auto alone = std::find(mixed, heard.end(), 2000);
    ASSERT_NE(alone, heard.end());
    EXPECT_GT(alone - mixed, SAMPLE_RATE / 8) << "both, mixed, before the first ends";
    EXPECT_TRUE(std::all_of(mixed, alone, [](int16_t sample) { return sample == 3000; }));
    EXPECT_TRUE(std::all_of(alone, heard.end(), [](int16_t sample) { return sample == 2000; }));
}

TEST_F(AudioTest, AMissingDeviceIsOneWarning) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    audio().attach(openSoundDevice());
    source->setClip(tune);
    source->play();
    runFrames(3);
    // The source keeps its state without a device, and three frames add no further warning.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("no sound device")));
}

}  // namespace
