/*
 * Tests the panels and the curtain by themselves, over a level with nothing in it. A panel is
 * switched on with actions for its answers, comes in, takes one answer, goes out and then calls
 * the action; meanwhile it holds a lock that keeps touches off the scene. The fixture's ok and
 * cancel count their calls, so the tests can tell an answer that was lost from one given twice.
 * The gate with the sum and the fades of the curtain are tried the same way.
 */
#include "core/PUBLIC.h"
#include "platform/ui/Canvas.h"
#include "scenes/Darkness.h"
#include "scenes/MenuEnterCode.h"
#include "sprites/TouchObject.h"
#include "support/LevelTest.h"

namespace {

class PanelsTest : public LevelTest {
protected:
    PanelsTest() { play("scene-02", R"(<Game/>)"); }

    static void expectTextsFit(const MenuUI& panel) {
        ASSERT_TRUE(waitFor(panel));
        for (const Ref<Text>& text : panel.object().getAllBelow<Text>()) {
            EXPECT_TRUE(text->fits()) << text->path() << ": " << text->text;
            // The text named "result" may be empty, as not every outcome has something to say
            // there.
            EXPECT_TRUE(!text->text.empty() || text->object().name == "result") << text->path();
        }
    }

    static void type(const std::string& digits) {
        for (const char digit : digits) click(inInterface(std::string("key-") + digit));
    }
    // Reads the task as the player sees it, such as "12 + 30 =", and gives 42. The expectation
    // fails if the wording no longer fits the pattern.
    static int sumAsked() {
        int a = 0, b = 0;
        EXPECT_EQ(std::sscanf(MenuEnterCode::Instance()->textTask->text.c_str(), "%d + %d =", &a, &b), 2);
        return a + b;
    }

    int oks = 0, cancels = 0;
    const MenuUI::Action ok = [this] { ++oks; }, cancel = [this] { ++cancels; };
};

TEST_F(PanelsTest, EveryLevelsTextsAreShownAndFitInBothLanguages) {
    for (const char* list : {LEVELS::DefaultTypeId, LEVELS::BonusTypeId}) {
        for (const RecordLevel& level : LEVELS::GetLevels(list)) {
            // A bare scene stands in for the real level, since the texts come from its record.
            provideScene(level.visual, "<Game/>");
            for (const Language language : {Language::Russian, Language::English}) {
                PUBLIC::language() = language;
                open(level.visual);
                expectTextsFit(*MenuGameStart::Instance());
                // 599 seconds are written as 9 minutes and 59 seconds, which makes a long result
                // line to fit in.
                game().GameWin(2, 599.0f);
                expectTextsFit(*MenuGameWin::Instance());
                // A play can be decided once, so the level is opened again for the fail panel.
                open(level.visual);
                game().GameFail();
                expectTextsFit(*MenuGameFail::Instance());
            }
        }
    }
}

TEST_F(PanelsTest, APanelAnswersOnceAndBlocksOnlyWhileItShows) {
    MenuMessage& panel = *MenuMessage::Instance();
    const Object& okButton = *panel.object().find("ok");
    const Vec2 corner{5, 5};
    EXPECT_FALSE(canvases().hit(corner));

    panel.SwitchOn("Title", "Message", ok, cancel, true);
    // Pressed while the panel is still moving in, this must not cancel it.
    pressKey(Key::Escape);
    ASSERT_TRUE(waitFor(panel)) << "it takes no answer while it comes in";
    EXPECT_TRUE(canvases().hit(corner));
    EXPECT_EQ(panel.textMessage->color, panel.colorMessageError);

    click(okButton);
    // The first click has already answered the panel. Neither a second one nor Escape may add an
    // answer, yet the action waits and the lock is held until the panel has gone.
    click(okButton);
    pressKey(Key::Escape);
    EXPECT_EQ(oks, 0);
    EXPECT_EQ(TouchObject::locks_count(), 1);
    runFor(0.6);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(TouchObject::locks_count(), 0);
    EXPECT_FALSE(canvases().hit(corner));
}

TEST_F(PanelsTest, APanelThatIsDisabledGivesItsLockBack) {
    MenuUI& panel = *MenuPause::Instance();
    panel.SwitchOn(ok, cancel, ok);
    // The object is switched off instead of being answered, so the lock has to be returned without
    // any of the actions being called.
    panel.object().setActive(false);
    runFor(1);
    EXPECT_EQ(TouchObject::locks_count(), 0);
    EXPECT_EQ(oks + cancels, 0);
}

TEST_F(PanelsTest, TheQuitPanelQuitsAtOnce) {
    MenuExit::Instance()->SwitchOn({});
    answer(*MenuExit::Instance(), "cancel");
    EXPECT_FALSE(engine().isQuitting());
    MenuExit::Instance()->SwitchOn({});
    expectTextsFit(*MenuExit::Instance());
    // No time passes between this click and the check, whereas the other panels call their action
    // after they have gone out.
    click(*MenuExit::Instance()->object().find("ok"));
    EXPECT_TRUE(engine().isQuitting());
}

TEST_F(PanelsTest, TheGateOpensOnlyToTheRightSum) {
    MenuEnterCode& gate = *MenuEnterCode::Instance();
    MenuEnterCode::EnterCode(ok, cancel, "Title");
    answer(gate, "cancel");
    EXPECT_EQ(cancels, 1);

    MenuEnterCode::EnterCode(ok, cancel, "");
    expectTextsFit(gate);
    // Erasing an answer that is still empty must do no harm.
    click(inInterface("erase"));
    for (const char* wrong : {"", "10"}) {
        type(wrong);
        click(*gate.object().find("ok"));
        // After a wrong or empty answer the gate stays, and the field shows nothing but dashes
        // again.
        EXPECT_THAT(gate.textAnswer->text, testing::MatchesRegex("-+"));
    }
    while (sumAsked() < 100) gate.ResetQuestion();
    // The loop above asked for new sums until one had three digits, so one typed digit leaves two
    // dashes.
    type("7");
    EXPECT_EQ(gate.textAnswer->text, "7--");
    click(inInterface("erase"));
    // A digit too many is ignored: for a sum of 123 the keys 1, 2, 3 and 5 leave 123. Even the
    // right sum opens nothing until "ok" is pressed.
    type(std::to_string(sumAsked()) + "5");
    EXPECT_EQ(oks, 0);
    answer(gate, "ok");
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 1);
}

TEST_F(PanelsTest, TheCurtainTakesItsTimeOnlyWhenItMoves) {
    Darkness& curtain = *Darkness::Instance();
    curtain.messageFadeUpFinish = "UP";
    curtain.messageFadeDownFinish = "DOWN";
    curtain.messageToStart = "START";
    curtain.FadeDown(ok);
    curtain.FadeUp(ok);
    curtain.FadeUp(ok);
    send("START");
    // Two of the three calls have been answered before any time passes, and the third answer comes
    // when the fade is over. The messages at the end hold a single "UP" for all of this.
    EXPECT_EQ(oks, 2);
    runFor(0.55);
    EXPECT_EQ(oks, 3);

    // Set to Full directly, the curtain does not move and sends no message; it is the "START"
    // after it that lets it down.
    curtain.SetState(Darkness::State::Full);
    send("START");
    runFor(0.55);
    EXPECT_THAT(messages, testing::ElementsAre("START", "UP", "START", "DOWN"));
}

}  // namespace
