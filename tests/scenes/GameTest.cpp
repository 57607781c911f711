#include "core/ACCOUNT.h"
#include "core/PUBLIC.h"
#include "core/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "scenes/MistakeRating.h"
#include "sprites/TouchObject.h"
#include "support/LevelTest.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

/// A level that is won by a tap on the middle of the screen.
constexpr const char* LEVEL = R"(
    <Game messageToWin="WIN" messageToFail="FAIL" onWinMessage="WON" soundEnvironment="music/house"/>
    <object name="target"><BoxCollider size="100 100 1"/><TouchObject onTapMessage="WIN"/></object>)";

class GameFlowTest : public LevelTest {
protected:
    GameFlowTest() {
        for (const char* name : {"scene-02", "scene-03"}) provideScene(name, LEVEL);
        provideScene("index", R"(<Game interfaceOn="false"/>)");
    }

    static const RecordLevel& level() { return *LEVELS::GetLevel("scene-02"); }
    static MenuUI& pausePanel() { return *MenuPause::Instance(); }

    /// The name of the scene that follows this one.
    static std::string nextScene() {
        const Ref<Game> last = Game::currGame();
        return runUntil([&] { return !last && Game::currGame(); }, 3) ? content().sceneName() : "none";
    }
};

TEST_F(GameFlowTest, ALevelIsIntroducedPlayedWonSavedAndLeftForTheNext) {
    open("scene-02");
    finger.tap({0, 0});
    ASSERT_TRUE(waitFor(*MenuGameStart::Instance()));
    finger.tap({0, 0});
    EXPECT_TRUE(game().isOpen()) << "the curtain and the panel keep touches off the scene";
    EXPECT_EQ(MenuGameStart::Instance()->textInfo->text, level().txt_intro.ru);
    EXPECT_TRUE(MenuGameStart::Instance()->object().get<AudioSource>()->isPlaying());
    EXPECT_FLOAT_EQ(SoundManager::MANAGER()->maxVolume, 0.3f);

    answer(*MenuGameStart::Instance(), "ok");
    EXPECT_FLOAT_EQ(SoundManager::MANAGER()->maxVolume, 1);
    runFor(2.5);
    finger.tap({0, 0});
    EXPECT_EQ(ACCOUNT::GetStars("scene-02"), 3);
    EXPECT_EQ(result(), won(3));
    EXPECT_EQ(resultText(), "время: 2 сек");
    EXPECT_FALSE(MenuGameWin::Instance()->buttonReplay->activeSelf());

    answer(*MenuGameWin::Instance(), "ok");
    EXPECT_EQ(nextScene(), "scene-03");
    EXPECT_TRUE(waitFor(*MenuGameStart::Instance()));
}

}  // namespace
