/*
 * Plays a memory game in which a set of cards shows its faces, turns over again and must then be
 * found by tapping. begin() lays out the row, watch() follows one showing and remembers the set,
 * and turn() taps cards at a pace that lets each finish turning. That order matters, because shown
 * and others hold the cards of the latest watch() and the game takes taps only once the round has
 * started.
 */
#include "minigames/GamePuzzleFind.h"

#include "support/LevelTest.h"

namespace {

using Cards = GamePuzzleFind::Cards;

class GamePuzzleFindTest : public LevelTest {
protected:
    /// A row of cards, in sets of two.
    void begin(int count, const std::string& fields = "") {
        std::string row;
        // The cards stand 150 apart from x = -400, so card 2 lies at -100. The tests use at most
        // six, which ends the row at 350.
        for (int i = 0; i < count; ++i)
            row += fmt::format("<object name='card-{}' picture='scene-17/face' position='{} 0'/>", i,
                               150 * i - 400);
        play("scene-17",
             "<GamePuzzleFind itemsOpenNumber='2' puzzleBack='#back' progress='#PROGRESS' "
             "onWrongMessage='WRONG' " +
                 fields + R"xml(/>
            <object name="PROGRESS" template="COUNTER-STARS"/>
            <object name="back" picture="scene-17/back" active="false"/>
            <object name="done" picture="ui/button-ok" position="0 -250">
              <BoxCollider/><TouchObject onTapEvent="#GAME.OnTapFinish"/>
            </object>
            <object name="PUZZLE">)xml" +
                 row + "</object>");
    }

    static Cards cardsThatShow(bool face) {
        // This is a copy, so the filter below leaves the cards of the game itself alone.
        Cards cards = memory().cards();
        std::erase_if(cards, [face](const auto& card) { return card->showsFace() != face; });
        return cards;
    }

    /// Waits for the next showing and for its end, and sorts the cards into `shown` and `others`.
    void watch() {
        // Cards turned in the last round may still show their faces. Without this wait they would
        // be taken for the new set.
        ASSERT_TRUE(runUntil([] { return cardsThatShow(true).empty(); }, 3));
        ASSERT_TRUE(runUntil([] { return !cardsThatShow(true).empty(); }, 3));
        shown = cardsThatShow(true);
        others = cardsThatShow(false);
        // A failed ASSERT leaves only this helper, not the test that called it, so later failures
        // in the same test may merely follow from this one.
        ASSERT_TRUE(runUntil([] { return memory().roundStarted(); }, 3));
        ASSERT_TRUE(cardsThatShow(true).empty());
    }

    void turn(const Cards& cards) {
        for (const auto& card : cards) {
            finger.tap(card->object());
            // The wait lets a card finish turning before the next tap. Tests that need cards still
            // in motion tap them directly instead.
            runFor(0.25);
        }
    }

    int mistakes() const { return static_cast<int>(std::ranges::count(messages, "WRONG")); }
    static GamePuzzleFind& memory() { return game<GamePuzzleFind>(); }

    Cards shown, others;
};

TEST_F(GamePuzzleFindTest, SetAfterSetGoesUntilTheLastCard) {
    begin(5);
    // Five cards in sets of two give rounds of 2, 2 and 1, with 5, 3 and 1 cards left at their
    // start.
    for (const int sets : {0, 1, 2}) {
        watch();
        EXPECT_EQ(memory().progress->GetCount(), sets);
        EXPECT_EQ(shown.size(), sets < 2 ? 2 : 1);
        EXPECT_EQ(memory().cards().size(), 5 - 2 * sets);
        turn(shown);
    }
    EXPECT_EQ(result(), won(3));
    EXPECT_EQ(ObjBase::GetAlpha(shown[0]->object()), 0);
}

TEST_F(GamePuzzleFindTest, AMistakeShowsTheSameSetAgainAndCostsAStar) {
    for (const int count : {1, 2}) {
        begin(4);
        watch();
        const Cards first = shown;
        for (int i = 0; i < count; ++i) {
            // One right card and then a wrong one: the mistake ends the round even though half of
            // the set was found.
            turn({shown[0], others[0]});
            EXPECT_FALSE(others[0]->showsFace());
            watch();
            EXPECT_EQ(shown, first);
        }
        turn({shown[1]});
        EXPECT_TRUE(memory().roundStarted()) << "the find before the mistake still counts";
        turn({shown[0]});
        watch();
        turn(shown);
        EXPECT_EQ(result(), won(3 - count));
        EXPECT_THAT(resultText(), testing::EndsWith(fmt::format(": {}", count)));
    }
}

TEST_F(GamePuzzleFindTest, TheThirdMistakeFails) {
    begin(4, "failDelay='0'");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(runUntil([] { return memory().roundStarted(); }, 3));
        // Cards outside the current set are those that are not active. Each match replaces the one
        // before, so a single wrong card remains, and one is enough for a mistake.
        for (const auto& card : memory().cards()) {
            if (!card->IsActive()) others = {card};
        }
        turn(others);
    }
    EXPECT_EQ(result(), FAILED);
    EXPECT_EQ(mistakes(), 3);
}

TEST_F(GamePuzzleFindTest, CardsTakeNoTapsOutOfTurn) {
    begin(6);
    watch();
    // This is the one tap that may count as a mistake. The stray taps that follow fall into phases
    // without a turn and must change nothing.
    turn({others[0]});
    turn({others[1], shown[0]});  // while it waits after a mistake
    runFor(0.7);
    turn({others[1]});  // while the set is shown
    ASSERT_TRUE(runUntil([] { return memory().roundStarted(); }, 3));
    turn(shown);
    turn({others[2]});  // while it waits for the next set
    EXPECT_EQ(mistakes(), 1);

    watch();
    // Of six cards one set of two has gone, so the next showing leaves two shown and two others.
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(others.size(), 2);
}

TEST_F(GamePuzzleFindTest, ACardThatIsStillTurningWhenTheTurnEndsCountsForNothing) {
    begin(4);
    watch();
    // Both wrong cards are tapped without a pause. The first to finish turning ends the round, so
    // the second must not add another mistake.
    for (const auto& card : others) finger.tap(card->object());
    watch();
    EXPECT_EQ(mistakes(), 1);

    // The set is complete while the third card is still turning, so that wrong card costs nothing
    // and the next showing brings the other two.
    for (const auto& card : {shown[0], shown[1], others[0]}) finger.tap(card->object());
    runFor(0.5);
    watch();
    turn(shown);
    EXPECT_EQ(result(), won(2));
}

TEST_F(GamePuzzleFindTest, AFinishButtonHoldsTheWinBackAndStopsTheClock) {
    begin(2, "buttonFinish='#done' onFinishMessage='FOUND'");
    EXPECT_FALSE(find("done")->active());
    watch();
    turn(shown);
    EXPECT_THAT(messages, testing::Contains("FOUND"));
    // Waiting out the whole time limit neither wins nor fails, and the later win still brings
    // three stars, so the clock stands still once all cards are found.
    EXPECT_EQ(result(Game::GetCurrLevel()->timeCooper), UNDECIDED);
    finger.tap(*find("done"));
    EXPECT_EQ(result(), won(3));
}

}  // namespace
