/*
 * Follows a level through its whole course: curtain, start panel, play, decision, result panel and
 * the scene after it. The levels are tiny ones won by a single tap, so the tests can choose the
 * moment of the decision and then look at the stars, saved results, sent messages, locks and pause
 * count. Much of it concerns input that comes at a bad time, such as a second decision, a press
 * during the curtain or a pause while leaving. Most tests end by asking nextScene() where the game
 * went, which has to be called while the old Game still exists.
 */
#include "core/ACCOUNT.h"
#include "core/PUBLIC.h"
#include "core/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Services.h"
#include "platform/net/Web.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/video/Videos.h"
#include "scenes/MistakeRating.h"
#include "sprites/TouchObject.h"
#include "support/LevelTest.h"
#include "support/LoopbackServer.h"
#include "support/TestVideo.h"

using testing::ElementsAre;

namespace {

/// A level that is won by a tap on the middle of the screen.
constexpr const char* LEVEL = R"(
    <Game messageToWin="WIN" messageToFail="FAIL" onWinMessage="WON" soundEnvironment="music/house"/>
    <object name="target"><BoxCollider size="100 100 1"/><TouchObject onTapMessage="WIN"/></object>)";

// Replaces two neighbouring levels by the same small one, so that winning "scene-02" has a known
// successor, and gives the index a bare scene without an interface.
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
        // The Ref turns false when its Game is destroyed, so the wait ends when the old Game is
        // gone and another has come. Called too late, it would hold the new Game, wait 3 seconds
        // in vain and return "none".
        const Ref<Game> last = Game::currGame();
        return runUntil([&] { return !last && Game::currGame(); }, 3) ? content().sceneName() : "none";
    }
};

TEST_F(GameFlowTest, ALevelIsIntroducedPlayedWonSavedAndLeftForTheNext) {
    open("scene-02");
    // The target lies at this very point, so a tap that got through would win the level at once.
    // It is tried under the curtain and again under the panel.
    finger.tap({0, 0});
    ASSERT_TRUE(waitFor(*MenuGameStart::Instance()));
    finger.tap({0, 0});
    EXPECT_TRUE(game().isOpen()) << "the curtain and the panel keep touches off the scene";
    EXPECT_EQ(MenuGameStart::Instance()->textInfo->text, level().txt_intro.ru);
    EXPECT_TRUE(MenuGameStart::Instance()->object().get<AudioSource>()->isPlaying());
    // The music is turned down while the introduction is spoken, and comes back to full once the
    // panel is answered.
    EXPECT_FLOAT_EQ(SoundManager::MANAGER()->maxVolume, 0.3f);

    answer(*MenuGameStart::Instance(), "ok");
    EXPECT_FLOAT_EQ(SoundManager::MANAGER()->maxVolume, 1);
    // Fractions are cut off: a win after about 2.5 seconds is written as 2.
    runFor(2.5);
    finger.tap({0, 0});
    // The stars are in the account straight after the tap, before the win panel has been waited
    // for.
    EXPECT_EQ(ACCOUNT::GetStars("scene-02"), 3);
    EXPECT_EQ(result(), won(3));
    EXPECT_EQ(resultText(), "время: 2 сек");
    // Three stars cannot be bettered, so no replay is offered.
    EXPECT_FALSE(MenuGameWin::Instance()->buttonReplay->activeSelf());

    answer(*MenuGameWin::Instance(), "ok");
    EXPECT_EQ(nextScene(), "scene-03");
    EXPECT_TRUE(waitFor(*MenuGameStart::Instance()));
}

TEST_F(GameFlowTest, AWinIsRatedByTheTimeLimitsAndMayBeReplayed) {
    // Looks 0.2 seconds before each limit and 0.2 seconds after it. Passing timeGold takes the
    // ring from 3 stars to 2, and passing timeSilver from 2 to 1.
    for (const auto& [limit, stars] : {std::pair(level().timeGold, 2), {level().timeSilver, 1}}) {
        play("scene-02");
        runFor(limit - 0.2);
        EXPECT_EQ(ringStars(), stars + 1);
        runFor(0.4);
        EXPECT_EQ(ringStars(), stars);
        finger.tap({0, 0});
        EXPECT_EQ(result(), won(stars));
        EXPECT_EQ(game().starsWon(), stars);
        answer(*MenuGameWin::Instance(), "replay");
        EXPECT_EQ(nextScene(), "scene-02");
    }
    // The second win brought one star and did not lower the better result of the first.
    EXPECT_EQ(ACCOUNT::GetStars("scene-02"), 2);
}

TEST_F(GameFlowTest, TimeRunsOutButNotDuringAPause) {
    play("scene-02");
    std::vector<Game::GameEventType> events;
    game().onGameEvent.subscribe(game(), [&](Game::GameEventType event) { events.push_back(event); });
    click(inInterface("pause"));
    // The second click finds the game already paused; the list of events below holds a single
    // GamePause.
    click(inInterface("pause"));
    runFor(20);
    answer(pausePanel(), "cancel");

    // Stops half a second short of the limit, and the next call goes half a second past it. Had
    // the 20 seconds of pause counted, the level would be lost here already.
    EXPECT_EQ(result(level().timeCooper - 0.5), UNDECIDED);
    EXPECT_EQ(ringText(), "0");
    EXPECT_EQ(result(1), FAILED);
    using enum Game::GameEventType;
    EXPECT_THAT(events, ElementsAre(GamePause, GameUnpause, GameFail));
    EXPECT_EQ(ACCOUNT::GetFailsInRow("scene-02"), 1);
    // The rate has left its starting value after a single loss in a row.
    EXPECT_FLOAT_EQ(Game::simpleRate(), 0.2f);

    answer(*MenuGameFail::Instance(), "ok");
    EXPECT_EQ(nextScene(), "scene-02");
}

TEST_F(GameFlowTest, APlayIsDecidedOnceAndASceneLeavesOnce) {
    play("scene-02");
    game().GameWin(2, "mistakes", 0);
    // The first decision stands: the fail leaves no trace in the account, and the later win
    // changes neither stars nor text nor sends onWinMessage again.
    game().GameFail();
    game().GameWin(3, "missed", 4);
    EXPECT_EQ(result(), won(2));
    EXPECT_EQ(resultText(), "ошибки: нет");
    EXPECT_EQ(ACCOUNT::GetFailsInRow("scene-02"), 0);
    EXPECT_THAT(messages, ElementsAre("WON"));

    // Three ways of leaving are asked for at once, and the first of them wins.
    for (const char* message : {"MENU_MESSAGE_MAIN", "MENU_MESSAGE_NEXT", "MENU_MESSAGE_REPLAY"})
        send(message);
    EXPECT_EQ(nextScene(), "index");
    // Leaves time for a second change of scene to show itself, if one had been started.
    runFor(2);
    EXPECT_THAT(scene().findAll<Game>(), testing::SizeIs(1));
    EXPECT_FALSE(MenuUI::anyShowing());
    EXPECT_EQ(TouchObject::locks_count(), 0);
}

TEST_F(GameFlowTest, ALevelThatIsLeavingIsNeitherDecidedNorPaused) {
    play("scene-02");
    pressKey(Key::Escape);
    // Here "ok" means leaving for the index, while "cancel" goes on with the play. From this
    // moment the fail and the pause that follow must have no effect.
    answer(pausePanel(), "ok");
    send("FAIL");
    InterfaceUI::Instance()->OnPause();
    EXPECT_FALSE(MenuUI::anyShowing());
    EXPECT_EQ(nextScene(), "index");
    EXPECT_EQ(ACCOUNT::GetFailsInRow("scene-02"), 0);
    EXPECT_EQ(Game::pauseCount(), 0);
}

TEST_F(GameFlowTest, OnePressOfEscapeDoesOneThing) {
    play("scene-02");
    pressKey(Key::Escape);
    ASSERT_TRUE(waitFor(pausePanel()));
    // The same key that opened the panel closes it, and the second that follows lets it go fully
    // before the pause is checked.
    pressKey(Key::Escape);
    runFor(1);
    EXPECT_FALSE(game().IsPaused());

    game().GameWin();
    // Between the win and its panel neither the key nor the button may open the pause panel.
    pressKey(Key::Escape);
    click(inInterface("pause"));
    EXPECT_FALSE(pausePanel().isShowing());
    ASSERT_TRUE(waitFor(*MenuGameWin::Instance()));
    // Once the win panel has come in, Escape answers it and leads to the index.
    pressKey(Key::Escape);
    EXPECT_EQ(MenuUI::OpenMenuCount(), 0);
    EXPECT_EQ(nextScene(), "index");
}

TEST_F(GameFlowTest, EscapeBelongsToASpriteMenuUnlessAPanelLiesOverIt) {
    play("scene-02");
    // The Menu is built below the Game's object. The first Escape must take just the panel off it,
    // and the second then reaches the Menu and leaves the level.
    build(R"(<object><Menu/><object name="bg"/><object name="CONTENT"/></object>)", game().object());
    click(inInterface("pause"));
    ASSERT_TRUE(waitFor(pausePanel()));
    pressKey(Key::Escape);
    runFor(1);
    EXPECT_FALSE(game().isLeaving());

    pressKey(Key::Escape);
    EXPECT_FALSE(MenuUI::anyShowing());
    EXPECT_EQ(nextScene(), "index");
}

TEST_F(GameFlowTest, NoTapOnPauseGetsInBetweenTheCurtainAndTheStartPanel) {
    // Starting one frame later shifts the whole row of clicks, so a gap that falls between two
    // clicks of the first round can be met in the second.
    for (const int delay : {0, 1}) {
        open("scene-02");
        runFrames(delay);
        for (int tap = 0; tap < 30; ++tap) click(inInterface("pause"));
        EXPECT_TRUE(MenuGameStart::Instance()->IsOn());
        EXPECT_FALSE(pausePanel().IsOn());
    }
}

TEST_F(GameFlowTest, ADecisionBehindThePausePanelTakesItAway) {
    play("scene-02");
    click(inInterface("pause"));
    // Unpaused play of this length would cost two stars, so the three stars below show that the
    // clock stood still.
    runFor(level().timeSilver);
    send("WIN");
    EXPECT_EQ(result(), won(3)) << "the pause is not counted";
    // The one open panel is that of the win; the pause panel has gone and taken its pause with it.
    EXPECT_EQ(MenuUI::OpenMenuCount(), 1);
    EXPECT_EQ(Game::pauseCount(), 0);
}

TEST_F(GameFlowTest, AllThatALevelMadeGoesWithIt) {
    provide("materials/sky.xml", "<material/>");
    // Made before the level, so it has to outlive it, unlike the strays below.
    const Ref<Object> older = Object::create("older");
    play("scene-02");
    const Ref<Camera> camera = Game::mainCam();
    // One loose object, one placed under the root and one under the camera: wherever a level puts
    // an object, it goes with the level. The third goes even though the camera itself stays for
    // the next scene.
    const Ref<Object> strays[] = {Object::create("a"), Object::create("b", ObjBase::Root()),
                                  Object::create("c", camera->object())};
    graphics().sky = loadAsset<Material>("sky");
    // The level is left while paused, so leaving has to take the pause off as well.
    game().Pause();
    // The index is provided anew as a raw scene with no camera in it.
    provide("scenes/index.xml", R"(<scene><object><Game interfaceOn="false"/></object></scene>)");
    game().OnMainMenu();
    ASSERT_EQ(nextScene(), "index");

    EXPECT_THAT(strays, testing::Each(testing::IsFalse()));
    EXPECT_FALSE(graphics().sky);
    EXPECT_EQ(Game::pauseCount(), 0);
    EXPECT_TRUE(older && InterfaceUI::Instance() && SoundManager::MANAGER());
    EXPECT_TRUE(TouchObject::touchObjectController());
    EXPECT_TRUE(camera) << "a scene without a camera keeps the last one";

    open("scene-03");
    // The next scene brings its own camera, and now the one kept over has to go, or two would
    // draw.
    EXPECT_FALSE(camera);
    EXPECT_THAT(scene().findAll<Camera>(), ElementsAre(Game::mainCam()));
}

TEST_F(GameFlowTest, APressOnThePauseButtonDoesNotReachTheScene) {
    play("scene-02");
    const Vec2 button = inInterface("pause").xy();
    // Puts the target right under the pause button, where a press that went through to the scene
    // would win the level.
    find("target")->setXY(Camera::main()->screenToWorld({button, 0}));
    click(inInterface("pause"));
    answer(pausePanel(), "cancel");

    input().mouseMove(button);
    input().mouseDown();
    runFrames();
    input().mouseUp();
    answer(pausePanel(), "cancel");
    EXPECT_TRUE(game().isOpen());

    find("target")->setXY({0, 0});
    // This finger stays down on the button while another taps the target. The button must hold
    // back its own finger alone.
    input().fingerDown(5, button);
    finger.tap({0, 0});
    EXPECT_EQ(game().outcome(), Game::Outcome::Win) << "another finger still counts";
}

TEST_F(GameFlowTest, ALevelsVideoPlaysOnlyOnTheWayToTheNextAndIsSkippedIfItCannotBeHad) {
    LoopbackServer server;
    web().server = server.address();
    // A copy, so that a video can be given to the level without touching the shared record.
    RecordLevel filmed = level();
    const auto leaveShowsVideo = [&](const char* message, const char* destination) {
        play("scene-02");
        Game::SetCurrLevel(&filmed);
        const Ref<Game> last = Game::currGame();
        send(message);
        int framesOfVideo = 0;
        EXPECT_TRUE(runOnlineUntil([&] {
            // Asked again as frames pass, so it counts those in which the video covers the screen.
            // More than 30 of them count as shown, and a brief flicker does not.
            framesOfVideo += videos().coversScreen();
            return !last && Game::currGame();
        }));
        EXPECT_EQ(content().sceneName(), destination);
        return framesOfVideo > 30;
    };
    server.serve("/film.mp4", testVideo());
    filmed.video = server.address("/film.mp4");
    EXPECT_TRUE(leaveShowsVideo("MENU_MESSAGE_NEXT", "scene-03"));
    EXPECT_FALSE(leaveShowsVideo("MENU_MESSAGE_REPLAY", "scene-02"));
    server.serve("/page.mp4", "<html>Please sign in</html>");
    server.stall("/stalled.mp4");
    // One file that does not exist, one that is a web page under a video's name and one whose
    // transfer is held up. In all three cases the next scene must still come, without a video.
    for (const char* path : {"/missing.mp4", "/page.mp4", "/stalled.mp4"}) {
        filmed.video = server.address(path);
        EXPECT_FALSE(leaveShowsVideo("MENU_MESSAGE_NEXT", "scene-03")) << path;
    }
}

struct EventRecorder final : AnalyticsService {
    std::vector<std::string> events;

    void start(const Setup&) override {}
    void send(const std::string& event, const Parameters&) override {
        // Events named after a scene are left out, so that the list holds the general ones alone.
        if (!event.starts_with("scene-")) events.push_back(event);
    }
};

TEST_F(GameFlowTest, AnalyticsHearOfEachPlayOnce) {
    services().analytics = std::make_unique<EventRecorder>();
    // The services own the recorder, so the test keeps a mere reference to its list.
    auto& events = static_cast<EventRecorder&>(*services().analytics).events;
    open("scene-02");
    events.clear();
    // Refusing the start panel is no play: the list expected below begins with the first play of
    // the loop.
    answer(*MenuGameStart::Instance(), "cancel");
    for (const char* message : {"MENU_MESSAGE_MAIN", "FAIL", "WIN"}) {
        play("scene-02");
        send(message);
        // Leaving straight after the message must add "Scene Abort" only when nothing was decided.
        // In the first round the level is already on its way out, and the repeated request adds
        // nothing.
        send("MENU_MESSAGE_MAIN");
    }
    EXPECT_THAT(events, ElementsAre("Scene Start", "Scene Abort", "Scene Start", "Fail", "Scene Start",
                                    "First-pass", "Scene Complete"));
}

TEST_F(GameFlowTest, TheRingCountsMistakesDown) {
    play("scene-02");
    open("index");
    EXPECT_EQ(ringText(), "") << "nothing is left of the last level's time";

    MistakeRating rating;
    rating.start(4);
    // Allowing 4 mistakes, the ring shows 4, 3, 2, 1 and 0 while the stars go 3, 2, 1, 1, 0. The
    // last star is kept until the final mistake is used up.
    for (const int stars : {3, 2, 1, 1, 0}) {
        // The index has its interface off, so the ring is switched on by hand.
        InterfaceUI::Instance()->interfaceGame->setActive(true);
        runFrames();
        EXPECT_EQ(rating.stars(), stars);
        EXPECT_EQ(ringText(), std::to_string(4 - rating.mistakes()));
        rating.addMistake();
    }
}

TEST_F(GameFlowTest, WritesTimesInDigitsAndInWords) {
    PUBLIC::language() = Language::English;
    EXPECT_EQ(Game::getTimeMinSec(45, true), "45");
    EXPECT_EQ(Game::getTimeMinSec(65, true), "1:05");
    EXPECT_EQ(Game::getTimeMinSec(45, false), "45 sec");
    // 125.9 seconds are 2 minutes and 5.9 seconds; the fraction is dropped and the 5 is padded to
    // two digits because minutes stand before it.
    EXPECT_EQ(Game::getTimeMinSec(125.9f, false), "2min 05 sec");
}

// Writes a letter for each key handler that is called, so that both which keys arrived and their
// order can be read from one string.
class KeyedGame final : public Game {
public:
    std::string keys;

private:
    void onKeyboardLeft() override { keys += 'L'; }
    void onKeyboardRight() override { keys += 'R'; }
    void onKeyboardUp() override { keys += 'U'; }
    void onKeyboardDown() override { keys += 'D'; }
    void onKeyboardEnter() override { keys += 'E'; }
};

TEST_F(GameFlowTest, KeysReachAGameFromTheStartOfPlayUntilItIsFinished) {
    open("index");
    game().Kill();
    // The level is set before the new Game is created, so that it begins with that level's start
    // panel.
    Game::SetCurrLevel(&level());
    KeyedGame& keyed = Object::create("GAME").add<KeyedGame>();
    keyed.messageToWin = "WIN";
    // Pausing and going on again behind the start panel must not count as the start of play.
    keyed.Pause();
    runFor(2);
    keyed.UnPause();
    pressKey(Key::Left);
    answer(*MenuGameStart::Instance(), "ok");
    for (const Key key : {Key::Right, Key::Up, Key::Down, Key::Left, Key::Return}) pressKey(key);
    send("WIN");
    pressKey(Key::Left);
    // The five keys pressed during play, in order. The Left before the panel was answered and the
    // Left after the win are both missing.
    EXPECT_EQ(keyed.keys, "RUDLE");
}

}  // namespace
