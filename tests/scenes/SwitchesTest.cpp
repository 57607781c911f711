/*
 * Checks the controls for music, sound and language, the labels that follow the save, and the
 * button to the other apps, all in one scene. Music and sound each have a switch on the canvas,
 * worked by click(), and one in the world, worked by the finger, and both act on the same setting.
 * To see that a choice was saved, the tests call restart() and then openSettings() and look at the
 * controls again.
 */
#include "core/ACCOUNT.h"
#include "core/PUBLIC.h"
#include "core/SoundManager.h"
#include "platform/ui/Image.h"
#include "scenes/Controls.h"
#include "sprites/ObjectText.h"
#include "support/LevelTest.h"

namespace {

// The switches lie well apart, so a tap meant for one cannot reach another.
constexpr const char* SETTINGS = R"(
    <Game interfaceOn="false" soundEnvironment="music/title"/>
    <object>
      <Canvas/>
      <object template="SWITCH-MUSIC" position="-200 200"/>
      <object template="SWITCH-SOUND" position="200 200"/>
      <object name="others" template="BUTTON" position="0 200">
        <Image picture="ui/button-others"/><ButtonOthers/><Button onClick="#others.OnTap"/>
      </object>
    </object>
    <object template="SWITCH-LANGUAGE" position="0 -200"/>
    <object name="music" position="-200 0"><BoxCollider size="100 100 1"/><ControlMusic/></object>
    <object name="sound" position="200 0"><BoxCollider size="100 100 1"/><ControlSound/></object>
    <object name="stars"><ControlStars/><object name="txt"><ObjectText/></object></object>
    <object name="score"><ControlScore/><object name="txt"><ObjectText/></object></object>)";

class SwitchesTest : public LevelTest {
protected:
    SwitchesTest() {
        provideScene("settings", SETTINGS);
        openSettings();
    }

    void openSettings() {
        open("settings");
        runFor(0.6);
    }
    static bool showsOn(const char* name) { return find(name)->get<ObjectButton>()->GetState(); }
    static bool showsPicture(const char* name, const char* picture) {
        // This compares the assets and not their names, and so relies on loadAsset giving the same
        // asset for the same picture.
        return find(name)->get<Image>()->picture == loadAsset<Picture>(picture);
    }
};

TEST_F(SwitchesTest, CanvasSwitchesChangeTheSettingsForGood) {
    EXPECT_TRUE(showsOn("music") && showsOn("sound"));
    click(*find("SWITCH-MUSIC"));
    click(*find("SWITCH-SOUND"));
    EXPECT_FALSE(showsOn("music")) << "another control follows";

    // The first round checks the state right after the clicks, the second the state that was
    // loaded again after a restart.
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(SoundManager::MANAGER()->isMuted());
        EXPECT_TRUE(ObjBase::mute());
        EXPECT_TRUE(showsPicture("SWITCH-MUSIC", "ui/button-music-off"));
        EXPECT_TRUE(showsPicture("SWITCH-SOUND", "ui/button-sound-off"));
        restart();
        openSettings();
    }
}

TEST_F(SwitchesTest, WorldSwitchesChangeTheSettingsForGood) {
    // Both settings begin switched on, so the first pair of taps turns them off and the second
    // turns them on again. Being muted is the opposite of on.
    for (const bool on : {false, true}) {
        finger.tap(*find("music"));
        finger.tap(*find("sound"));
        EXPECT_EQ(SoundManager::MANAGER()->isMuted(), !on);
        EXPECT_EQ(ObjBase::mute(), !on);
        restart();
        openSettings();
        EXPECT_EQ(showsOn("music"), on);
        EXPECT_EQ(showsOn("sound"), on);
    }
}

TEST_F(SwitchesTest, TheChosenLanguageIsBrightAndStays) {
    // The second tap hits the language already chosen, which must not switch back to the other
    // one.
    for (int tap = 0; tap < 2; ++tap) {
        finger.tap(*find("english"));
        EXPECT_FLOAT_EQ(ObjBase::GetAlpha(find("english")), 1);
        EXPECT_FLOAT_EQ(ObjBase::GetAlpha(find("russian")), 0.3f);
    }
    restart();
    openSettings();
    EXPECT_EQ(PUBLIC::language(), Language::English);
}

TEST_F(SwitchesTest, TextsFollowTheSave) {
    ACCOUNT::AddResults("scene-01", 3);
    ACCOUNT::AddResults("scene-03", 2);
    // AddScore adds to what is there, so the difference is passed to end at exactly 7: with a
    // score of 4 it would add 3.
    ACCOUNT::AddScore(7 - ACCOUNT::GetScore());
    runFrames();
    // The label sums the best results of the levels, 3 + 2 stars.
    EXPECT_EQ(find("stars")->getBelow<ObjectText>()->textRus, "5");
    EXPECT_EQ(find("score")->getBelow<ObjectText>()->textRus, "баллы: 7");
}

TEST_F(SwitchesTest, TheOthersButtonLeavesForTheOtherApps) {
    // An empty scene under the real name is enough here, and keeps the list of apps from being
    // loaded.
    provideScene("other-apps", R"(<Game interfaceOn="false"/>)");
    click(*find("others"));
    EXPECT_TRUE(runUntil([] { return content().sceneName() == "other-apps"; }, 1));
}

}  // namespace
