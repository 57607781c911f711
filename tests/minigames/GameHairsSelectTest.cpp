/*
 * Answers requests for six hats by dragging them from a tray. Outline, tray item and worn hat
 * share one index, so the number that awaitRequest returns also names the right hat. A round waits
 * for a request and drops hats on the contours, and the tests then look at what is worn, at the
 * stars or at the result.
 */
#include "minigames/GameHairsSelect.h"

#include "sprites/TouchObject.h"
#include "support/LevelTest.h"

namespace {

class GameHairsSelectTest : public LevelTest {
protected:
    static constexpr int HATS = 6;

    /// Waits for the next request, and for the tray to come to rest.
    static int awaitRequest() {
        // An active outline counts once its alpha is exactly 1, so a fade must be over before the
        // index is returned.
        const auto isAsked = [](const Ref<Object>& outline) {
            return outline->active() && ObjBase::GetAlpha(outline) == 1;
        };
        const std::vector<Ref<Object>>& outlines = game<GameHairsSelect>().outlines();
        EXPECT_TRUE(runUntil([&] { return std::ranges::any_of(outlines, isAsked); }));
        runFor(1);
        return std::ranges::find_if(outlines, isAsked) - outlines.begin();
    }

    // Wraps round, so that asked + 1 is a wrong hat for the last place too: 6 becomes 0.
    static Object& hat(int place) { return game<GameHairsSelect>().trayItems().at(place % HATS)->object(); }
    static bool isWorn(int place) { return find("HAIRS")->child(place)->active(); }

    void drop(int place, Vec2 at) {
        finger.drag(hat(place).xy(), at, 30);
        finger.lift();
        runFor(0.4);
    }
    void putOn(int place) { drop(place, find("CONTOURS")->xy()); }
    /// And hears the refusal out.
    void putOnWrong(int place) {
        putOn(place);
        runFor(4);
    }
};

TEST_F(GameHairsSelectTest, AsksForEachHatOnceAndForTheLastOneLast) {
    play("scene-16");
    std::vector<int> asked;
    for (int round = 0; round < HATS; ++round) {
        asked.push_back(awaitRequest());
        putOn(asked.back());
        EXPECT_TRUE(isWorn(asked.back()));
    }
    EXPECT_THAT(asked, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(asked.back(), 5);
    EXPECT_EQ(result(), won(3));
}

TEST_F(GameHairsSelectTest, AWrongHatCostsAStarAndLeavesForTheRoundButAFarDropIsFree) {
    play("scene-16");
    const int asked = awaitRequest();
    drop(asked + 1, {200, 200});
    EXPECT_TRUE(hat(asked + 1).active());
    EXPECT_EQ(ringStars(), 3);

    // One mistake takes the hat off the tray and a star off the result, though the other rounds
    // are right.
    putOnWrong(asked + 1);
    EXPECT_FALSE(hat(asked + 1).active());
    putOn(asked);
    for (int round = 1; round < HATS; ++round) putOn(awaitRequest());
    EXPECT_EQ(result(), won(2));
}

TEST_F(GameHairsSelectTest, MistakesAddUpOverTheRoundsAndAWrongHatComesBack) {
    play("scene-16");
    for (int round = 0; round < HATS; ++round) {
        const int asked = awaitRequest();
        // After a wrong hat in the round before, all six must be back on the tray.
        for (int place = 0; place < HATS; ++place) EXPECT_TRUE(hat(place).active());
        if (round < 2) putOnWrong(asked + 1);
        putOn(asked);
    }
    EXPECT_EQ(result(), won(1));
    EXPECT_THAT(resultText(), testing::EndsWith(": 2"));
}

TEST_F(GameHairsSelectTest, TheLastMistakeFailsAndNothingIsPutOnAfterIt) {
    play("scene-16");
    const int asked = awaitRequest();
    const int limit = game<GameHairsSelect>().failCountMax;
    // Uses up all mistakes but one, with a different hat each time. That needs a limit below 6,
    // since asked + 6 would be the right hat again.
    for (int i = 1; i < limit; ++i) putOnWrong(asked + i);
    putOn(asked + limit);
    // The last mistake isn't settled yet: the outcome is still open, and in this gap even the
    // right hat must not go on.
    ASSERT_EQ(game().outcome(), Game::Outcome::None);
    putOn(asked);
    EXPECT_FALSE(isWorn(asked));
    EXPECT_EQ(result(), FAILED);
}

}  // namespace
