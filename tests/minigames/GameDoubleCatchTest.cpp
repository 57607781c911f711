/*
 * Plays a game in which things are thrown one at a time to the left or right, and the catcher on
 * that side has to be dragged under them. playRound carries one throw from its start to its end,
 * steering by the flying item, so a test is a row of rounds with chosen catches and losses. The
 * tests check the rating, the pause and the message that answers a loss.
 */
#include "minigames/GameDoubleCatch.h"

#include "sprites/ProgressBar.h"
#include "support/LevelTest.h"

namespace {

class GameDoubleCatchTest : public LevelTest {
protected:
    /// Four items and three lives. A catcher that stays where it is catches nothing.
    void begin() {
        // The drag ranges run from -500 to -100 and from 100 to 500 with no height, so the
        // catchers move sideways and never cross the middle.
        play("scene-31", R"(
            <GameDoubleCatch progress="#MARKS" progressLife="#LIVES" launcher="#THROWER" catchers="#RIGHT; #LEFT"
                             items="#gold; #gold; #junk; #junk" flyTimeMin="2" flyTimeMax="2"/>
            <object name="MARKS" template="COUNTER-MARKS"/>
            <object name="LIVES" template="COUNTER-HEARTS"/>
            <object name="THROWER"><GameDoubleCatch_Launcher itemPlace="#hand"/><object name="hand"/></object>
            <object name="LEFT" template="CATCHER" position="-305 -70">
              <ObjectDrag dragRect="-500 -70 400 0"/>
              <GameDoubleCatch_Catcher catchRadius="50" itemPlace="#haul"/><object name="haul"/>
            </object>
            <object name="RIGHT" template="CATCHER" position="305 -70">
              <ObjectDrag dragRect="100 -70 400 0"/>
              <GameDoubleCatch_Catcher catchRadius="50"/>
            </object>
            <object name="gold" template="CARGO-GOLD" active="false"/>
            <object name="junk" template="CARGO-JUNK" active="false"/>)");
    }

    static Ref<GameDoubleCatch_Item> flying() { return game<GameDoubleCatch>().flyingItem(); }
    static bool awaitThrow() {
        return runUntil([] { return bool(flying()); });
    }
    static int lives() { return find("LIVES")->get<ProgressBar>()->GetCount(); }

    void playRound(bool catching, std::string_view left = "LEFT", std::string_view right = "RIGHT") {
        ASSERT_TRUE(awaitThrow());
        EXPECT_EQ(game<GameDoubleCatch>().launcher->itemPlace->childCount(), 0);
        // The sign of throwDir tells the side: negative goes to the left catcher. For a loss the
        // finger stays at this place, and the catcher with it, until the flight is over.
        const Vec2 grip = find(flying()->throwDir < 0 ? left : right)->xy();
        finger.press(grip);
        runFrames(2);
        while (flying()) finger.moveTo(catching ? Vec2(flying()->object().xy().x, grip.y) : grip);
        finger.lift();
    }
};

TEST_F(GameDoubleCatchTest, IsRatedByItsLossesAndTheThirdFailsEvenInTheLastRound) {
    const std::string expected[] = {won(3), won(2), won(1), FAILED};
    for (int losses = 0; losses < 4; ++losses) {
        begin();
        // Losses come last. With 3 of them round 0 is caught and rounds 1 to 3 are lost, so the
        // third loss falls in the last round.
        for (int round = 0; round < 4; ++round) playRound(round < 4 - losses);
        EXPECT_EQ(result(), expected[losses]);
        EXPECT_EQ(lives(), 3 - losses);
        if (losses == 0) {
            EXPECT_EQ(find("haul")->childCount(), 1) << "only the last catch is shown";
        }
        restart();
    }
}

TEST_F(GameDoubleCatchTest, APauseHoldsBackRoundsAndThrowsButNotAFlight) {
    begin();
    ASSERT_TRUE(runUntil([] { return find("hand")->childCount() > 0; }));
    click(inInterface("pause"));
    runFor(20);
    EXPECT_EQ(lives(), 3);

    answer(*MenuPause::Instance(), "cancel");
    ASSERT_TRUE(awaitThrow());
    // This time the pause begins in mid-flight. The flight of 2 seconds ends within it uncaught
    // and costs a life, but no new item appears in the hand.
    click(inInterface("pause"));
    runFor(20);
    EXPECT_EQ(lives(), 2);
    EXPECT_EQ(find("hand")->childCount(), 0);

    answer(*MenuPause::Instance(), "cancel");
    // Starts at 1, as the round lost in the pause was the first of the four.
    for (int round = 1; round < 4; ++round) playRound(true);
    EXPECT_EQ(result(), won(2));
}

TEST_F(GameDoubleCatchTest, OnThePierALostThingIsAnsweredAndACaughtOneIsNot) {
    play("scene-31");
    int losses = 0;
    for (const bool catching : {false, true, false}) {
        playRound(catching, "GOLD", "JUNK");
        ASSERT_TRUE(runUntil([] { return !flying(); }));
        losses += catching ? 0 : 1;
        EXPECT_EQ(std::ranges::count(messages, "MISS"), losses);
    }
}

}  // namespace
