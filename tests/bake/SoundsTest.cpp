/*
 * Bakes music, effects and spoken lines from text sources and checks the level and length of the
 * sound that comes out. Each kind has its own loudness to meet, while the peak limit is the same
 * for all.
 */
#include <cmath>

#include "BakeFixture.h"
#include "bake/SoundJobs.h"
#include "bake/Wave.h"

using testing::IsEmpty;

class SoundsTest : public BakeFixture {
protected:
    /// Checks a baked sound's levels and returns it.
    Wave expectLoudness(const std::string& name, double decibels) {
        Wave wave = Wave::read(paths.baked / (name + ".ogg"));
        EXPECT_NEAR(wave.loudness(), decibels, 0.7) << name;
        // The peak is an amplitude, turned into decibels here: 0.89 is just below -1.
        EXPECT_LT(20 * std::log10(wave.peak()), -1) << name;
        return wave;
    }
};

TEST_F(SoundsTest, MusicLoopsAtItsLastBarWithItsTailOverItsStart) {
    // One bar of 2 s and one of 1 s, which start with a rest and end on a ringing bell.
    write("sound/music/tune.abc",
          "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 14\nzCEG | [Q:1/4=240] CEGc |]\n");
    ASSERT_THAT(bake(paths).failures, IsEmpty());
    Wave music = expectLoudness("music/tune", -27);
    EXPECT_NEAR(static_cast<double>(music.samples.size()) / Wave::rate, 3, 0.001);  // one MIDI tick
    // The tune starts with a rest, so sound in its first tenth of a second must be the bell's
    // tail, carried over from the end.
    music.samples.resize(Wave::rate / 10);
    EXPECT_GT(music.loudness(), -40);
}

TEST_F(SoundsTest, AnEffectMixesItsLayersAndTamesItsPeaks) {
    write("sound/effects/tick.sox",
          "# A tick, then a hum.\nsynth 0.003 sine 900\n\nsynth 0.5 sine 200 vol 0.05 pad 0.5 2\n");
    ASSERT_THAT(bake(paths).failures, IsEmpty());
    // The hum lasts from 0.5 to 1 s, so the 2 s of padding after it must have been cut off.
    EXPECT_NEAR(static_cast<double>(expectLoudness("effects/tick", -21).samples.size()) / Wave::rate, 1,
                0.05);
}

TEST_F(SoundsTest, SpeaksALineWithOddPunctuation) {
    write("story/a.xml", "<lines><line id='hello' voice='virma'>«Карта» — это клад…</line></lines>");
    ASSERT_THAT(bake(paths).failures, IsEmpty());
    EXPECT_GT(expectLoudness("sounds/hello", -18).samples.size(), size_t{Wave::rate});
}

TEST(SpeakableTest, KeepsOnlyWordsAndPlainPauses) {
    // The dash between words becomes a comma, while the hyphen within a word stays. Of several
    // closing marks one is left, and a text without any gets a full stop.
    EXPECT_EQ(speakable("— Где-то «клад» — тут?! Да...\n Ищи"), "Где-то клад, тут? Да. Ищи.");
    EXPECT_EQ(speakable("Ура!"), "Ура!");
}

TEST_F(SoundsTest, AMistakeNamesItsSource) {
    expectEachToFail({
        {"sound/effects/x.sox", "synth 0.1 sine 200 nonsense", "sox failed"},
        {"sound/effects/x.sox", "synth 0.1 sine 200 vol 0", "silent"},
        {"sound/music/x.abc", "X:1\nK:C\nC [ & ?? |", "Error"},
        {"story/a.xml", "<lines><line id='x' voice='nobody'>Да</line></lines>", "unknown voice"},
        {"story/a.xml", "<lines><line id='../x'>Да</line></lines>", "plain id"},
        {"story/a.xml", "<lines><line id='x'>…</line></lines>", "no words"},
    });
}
