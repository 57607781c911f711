/*
 * Plays a puzzle in which parts are dragged from tray cells to their targets. The fixture builds a
 * scene with two parts, and drop() carries one to a point and waits for the game to respond. Tests
 * then read which objects are active, the lives left and the result.
 */
#include "minigames/GameAssemble.h"

#include "sprites/ProgressBar.h"
#include "support/LevelTest.h"

namespace {

// BOW and STERN must match the target positions in the scene that begin() builds.
constexpr Vec2 BOW{-200, 100}, STERN{200, 100}, NOWHERE{0, 0};

class GameAssembleTest : public LevelTest {
protected:
    void begin(const std::string& fields = "") {
        // Cells and targets pair up by order: what starts in the first cell belongs to the first
        // target.
        play("scene-05", "<GameAssemble itemsCells='#left; #right' targets='#BOW; #STERN' progress='#DONE' " +
                             fields + R"( progressFail="#LIVES" failCountMax="3"/>
            <object name="DONE" template="COUNTER-STARS"/><object name="LIVES" template="COUNTER-HEARTS"/>
            <object name="BOW" position="-200 100" scale="2"><object name="fitted" picture="ui/frame"/></object>
            <object name="STERN" position="200 100"><object picture="ui/frame"/></object>
            <object name="left" position="-100 -200"><object name="bow" picture="ui/frame"><TouchObject/></object></object>
            <object name="right" position="100 -200"><object name="stern" picture="ui/frame"><TouchObject/></object></object>
            <object name="ok" picture="ui/button-ok" position="400 0"><BoxCollider/><TouchObject/></object>)");
    }

    void drop(std::string_view part, Vec2 at, double thenWait = 0.4) {
        finger.press(find(part)->xy());
        // Lets the game take the press at the part before the finger moves away.
        runFrames();
        finger.moveTo(at, 10);
        finger.lift();
        // The default wait is long enough for a rejected part to return. A shorter one leaves it
        // in flight.
        runFor(thenWait);
    }

    static int lives() { return find("LIVES")->get<ProgressBar>()->GetCount(); }
};

TEST_F(GameAssembleTest, APartFitsOnlyNearItsOwnTarget) {
    begin("onOkMessage='YES' onNoMessage='NO'");
    // The scene puts bow in the left cell, but the game has swapped the parts. That is why drop()
    // looks up a part's position.
    EXPECT_EQ(find("bow")->parent(), find("right"));

    drop("bow", STERN);
    // At 60 units from its target the part is refused, and at 40 it is accepted below.
    drop("bow", BOW + Vec2(0, 60));
    EXPECT_THAT(find("bow")->position(), IsNear(100, -200));
    EXPECT_TRUE(find("bow")->active());
    EXPECT_FALSE(find("fitted")->active());

    drop("bow", BOW + Vec2(0, 40));
    // Fitting hides the dragged part and shows the picture that waits at the target.
    EXPECT_FALSE(find("bow")->active());
    EXPECT_TRUE(find("fitted")->active());
    EXPECT_THAT(messages, testing::ElementsAre("NO", "NO", "YES"));
}

TEST_F(GameAssembleTest, IsRatedByItsMistakes) {
    for (const int mistakes : {0, 1, 2}) {
        begin();
        for (int i = 0; i < mistakes; ++i) drop("stern", NOWHERE);
        drop("bow", BOW);
        drop("stern", STERN);
        // One star is lost for each mistake, so two mistakes leave 3 - 2 = 1.
        EXPECT_EQ(result(), won(3 - mistakes));
    }
    EXPECT_THAT(resultText(), testing::EndsWith(": 2"));
}

TEST_F(GameAssembleTest, WithAButtonTheWinWaitsForIt) {
    begin("buttonOk='#ok'");
    EXPECT_FALSE(find("ok")->active());
    drop("bow", BOW);
    drop("stern", STERN);
    EXPECT_EQ(result(), UNDECIDED);
    finger.tap(*find("ok"));
    EXPECT_EQ(result(), won(3));
}

TEST_F(GameAssembleTest, NothingIsPickedUpAfterTheLastMistake) {
    begin("onNoAudios='sounds/scene05-text-fail'");
    for (int i = 0; i < 3; ++i) drop("stern", NOWHERE);
    drop("bow", BOW);
    // The third mistake has used up the lives, but the outcome is still open. Dropping bow in the
    // right place must have no effect in this interval.
    ASSERT_EQ(game().outcome(), Game::Outcome::None);
    EXPECT_FALSE(find("fitted")->active());
    EXPECT_EQ(result(10), FAILED);
}

TEST_F(GameAssembleTest, WhileACopyFliesBackNeitherItNorAnotherPartIsPickedUp) {
    begin();
    const Vec2 cell = find("bow")->xy();
    // Waits just 0.1 seconds, so the copy is still on its way when the taps come.
    drop("bow", NOWHERE, 0.1);
    finger.tap(cell);
    finger.tap(*find("stern"));
    runFor(1);
    // One life is gone for the drop. A tap that picked up a part would have cost another.
    EXPECT_EQ(lives(), 2);
}

TEST_F(GameAssembleTest, AFingerThatOnlyBrushesAPartLeavesTheTrayFree) {
    begin();
    // The press begins on empty ground, so crossing the part must not claim the tray. If it did,
    // the two drops below could not win.
    finger.press(NOWHERE);
    finger.moveTo(find("bow")->xy());
    finger.moveTo(NOWHERE);
    finger.lift();
    runFor(0.2);
    drop("stern", STERN);
    drop("bow", BOW);
    EXPECT_EQ(result(), won(3));
}

}  // namespace
