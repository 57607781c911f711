/*
 * Plays a spot-the-difference game whose two pictures hold the same items by index, an item being
 * active on one side until it is found. The helpers read the open level anew at each call, so a
 * test must open or play a scene first. The tests check how the sides are chosen, which taps
 * count, and how the time taken decides the stars.
 */
#include "minigames/GameCompare.h"

#include <set>

#include "platform/audio/AudioSource.h"
#include "sprites/ProgressBar.h"
#include "sprites/TouchObject.h"
#include "support/LevelTest.h"

namespace {

constexpr int DIFFERENCES = 5;

class GameCompareTest : public LevelTest {
protected:
    static GameCompare& compare() { return game<GameCompare>(); }
    static Object& left(int index) { return compare().pic1->items[index]->object(); }
    static Object& right(int index) { return compare().pic2->items[index]->object(); }
    // Decided by the state at the moment of the call: once a difference is found both halves are
    // active, and this gives the left one.
    static Object& shown(int index) { return left(index).active() ? left(index) : right(index); }
    static Object& missing(int index) { return left(index).active() ? right(index) : left(index); }
    static int found() { return compare().progress->GetCount(); }
};

TEST_F(GameCompareTest, EachDifferenceIsInOnePictureChosenAnewForEveryPlay) {
    // Holds up to 10 pairs of index and side; all of them turn up only if both sides of the 5
    // differences occur within 12 plays.
    std::set<std::pair<int, bool>> sides;
    for (int round = 0; round < 12; ++round) {
        open("scene-04");
        for (int i = 0; i < DIFFERENCES; ++i) {
            EXPECT_NE(left(i).active(), right(i).active());
            sides.emplace(i, left(i).active());
        }
    }
    EXPECT_EQ(sides.size(), 2 * DIFFERENCES);
}

TEST_F(GameCompareTest, OnlyTheShownHalfCountsAndOnlyOnce) {
    play("scene-04");
    finger.tap(missing(0));
    EXPECT_EQ(found(), 0);

    finger.tap(shown(0));
    EXPECT_TRUE(left(0).active() && right(0).active());
    finger.tap(left(0));
    finger.tap(right(0));
    EXPECT_EQ(found(), 1);
}

TEST_F(GameCompareTest, FindsArePraisedInTurnAndTheLastWinsByTheClock) {
    // The half-second runs after the first four finds add 2 seconds, so the last find comes at
    // about 2, 22 and 52 seconds.
    for (const auto& [seconds, stars] : {std::pair{0, 3}, {20, 2}, {50, 1}}) {
        play("scene-04");
        runFor(seconds);
        std::set<const AudioClip*> praises;
        for (int i = 0; i < DIFFERENCES; ++i) {
            EXPECT_TRUE(compare().isOpen());
            finger.tap(shown(i));
            if (i < 3) praises.insert(&*compare().object().get<AudioSource>()->clip());
            runFor(0.5);
        }
        EXPECT_EQ(praises.size(), 3);
        EXPECT_EQ(result(), won(stars));
    }
}

TEST_F(GameCompareTest, NothingIsFoundBeforePlayOrAfterTheTimeIsUp) {
    open("scene-14");
    finger.tap(shown(0));
    EXPECT_FALSE(find("rings")->active());
    answer(*MenuGameStart::Instance(), "ok");
    ASSERT_TRUE(runUntil([] { return !compare().isOpen(); }, 185));
    finger.tap(shown(0));
    EXPECT_EQ(found(), 0);
    EXPECT_EQ(result(), FAILED);
}

}  // namespace
