/*
 * Checks throwing games that launch a series of three items at a target, one aimed by pulling a
 * slingshot and one that throws by itself. The common fixture supplies the items, the target and
 * the counter, and can wait for a throw to land. The derived fixtures add their launcher and a way
 * to cause hits and misses: by the direction of the pull, or by dragging the target out of the
 * path. Results, messages and the counter then show how each throw was judged.
 */
#include <algorithm>

#include "minigames/GameThrow.h"
#include "minigames/GameThrowAuto.h"
#include "sprites/ProgressBar.h"
#include "support/LevelTest.h"

namespace {

using testing::ElementsAre;

/// Three items, and a target at (300, 0) that can be dragged sideways.
const std::string SERIES = R"(
    <object name="PROGRESS" template="COUNTER-MARKS"><ProgressBar maxCount="3"/></object>
    <object name="TARGET" position="300 0">
      <BoxCollider size="100 100 1"/><ObjectDrag dragRect="-300 0 600 0" backForceOn="false"/>
    </object>
    <object name="ITEMS" active="false">
      <object name="item-3"/><object name="item-1"/><object name="item-2"/>
    </object>)";
// The blank at the end matters, since GameThrowTest appends further attributes directly behind it.
const std::string SERIES_FIELDS = R"(targetName="TARGET" itemProtoSetName="ITEMS" progressBarNames="PROGRESS"
    onHitMessage="HIT" onMissMessage="MISS" messageToStart="GO" floorY="-100" )";

class ThrowingGameTest : public LevelTest {
protected:
    static ThrowingGame& thrower() { return game<ThrowingGame>(); }
    static int counted() { return find("PROGRESS")->get<ProgressBar>()->GetCount(); }
    // The wait has two steps because no item is flying before the launch either, and waiting only
    // for that would end at once. A failed ASSERT leaves just this helper, and the calling test
    // goes on.
    static void awaitLanding() {
        ASSERT_TRUE(runUntil([] { return bool(thrower().flyingItem()); }));
        ASSERT_TRUE(runUntil([] { return !thrower().flyingItem(); }));
    }
};

class GameThrowTest : public ThrowingGameTest {
protected:
    // An item flies opposite to the pull: HIT pulls to the left and sends it towards the target at
    // x=300, while MISS pulls to the right and sends it away.
    static constexpr Vec2 HIT{-80, -80}, MISS{150, -100};

    void begin() {
        // The messages sent are also the ones listened to: GO starts the series, DONE wins and
        // LOST fails, so no other object is needed to pass them on.
        play("scene-27", "<GameThrow " + SERIES_FIELDS + R"(onStartMessage="GO" onFinishMessage="DONE"
                 messageToWin="DONE" onFailMessage="LOST" messageToFail="LOST" maxFailCount="1" traceItem="#dot"
                 catapultName="SLING" catapultAnimatorName="SLING" itemPlaceName="pouch"/>
            <object name="dot" active="false"/>
            <object name="SLING">
              <Animation clip="scene-27/pull"/>
              <object name="pouch"/><object name="band-near"/><object name="band-far"/>
            </object>)" + SERIES);
    }

    void pull(Vec2 by) { finger.drag({0, 0}, by, 2); }
    void shoot(Vec2 by) {
        pull(by);
        finger.lift();
        awaitLanding();
    }
    static const std::vector<Ref<Object>>& dots() { return game<GameThrow>().traceDots(); }
};

TEST_F(GameThrowTest, TheSeriesIsThrownInOrderAndWonWithTheAllowedMisses) {
    begin();
    shoot(HIT);
    // ITEMS lists item-3 first, so item-2 in second place shows that the names set the order.
    EXPECT_TRUE(find("pouch")->child("item-2"));
    shoot(MISS);
    // A miss moves the counter on as well, since it counts the items used up and not the hits.
    EXPECT_EQ(counted(), 2);
    shoot(HIT);
    // DONE comes before the last HIT, so the series is finished before the message of its final
    // throw is sent.
    EXPECT_THAT(messages, ElementsAre("GO", "HIT", "MISS", "DONE", "HIT"));
    EXPECT_EQ(result(), won(3));
}

TEST_F(GameThrowTest, IsRatedByTime) {
    begin();
    runFor(Game::GetCurrLevel()->timeGold);
    for (int i = 0; i < 3; ++i) shoot(HIT);
    EXPECT_EQ(result(), won(2));
}

TEST_F(GameThrowTest, OneMissTooManyFails) {
    begin();
    shoot(MISS);
    // The second miss exceeds maxFailCount="1" and fails the level although a third item is left.
    shoot(MISS);
    EXPECT_EQ(result(), FAILED);
}

TEST_F(GameThrowTest, TheTraceAndTheSlingshotFollowThePull) {
    begin();
    pull({-300, 0});
    ASSERT_EQ(dots().size(), 20u);
    // Dot 10 of 20 has y = -25, a quarter of the way down to floorY="-100". That fits dots at
    // equal steps of time, as (10 / 20)² = 1/4 for a level throw.
    EXPECT_THAT(dots()[10]->xy(), IsWithin(0.1f, 225.9f, -25));
    EXPECT_FLOAT_EQ(dots()[10]->localScale().x, 0.6f);
    EXPECT_TRUE(dots()[10]->active());
    EXPECT_THAT(find("pouch")->xy(), IsNear(-135, -62));

    // A pull of 50 is too short to throw: the trace vanishes, the pouch returns, and lifting the
    // finger keeps the item.
    finger.moveTo({-50, 0});
    EXPECT_TRUE(dots().empty());
    EXPECT_THAT(find("pouch")->xy(), IsNear(0, 0));
    finger.lift();
    EXPECT_TRUE(thrower().isItemWaiting());
}

TEST_F(GameThrowTest, APathThatIsUprightOrNeverReachesTheFloorHasAFiniteTrace) {
    begin();
    pull({0, -100});
    EXPECT_THAT(dots().back()->xy(), IsNear(0, 0));
    // A floor at 500 lies above the whole path of a level throw, so there is no landing point to
    // end the trace at.
    thrower().floorY = 500;
    finger.moveTo({-100, 0});
    EXPECT_THAT(dots().back()->xy(), IsNear(0, 0));
}

TEST_F(GameThrowTest, ASecondPullLeavesTheFlyingItemAlone) {
    begin();
    // shoot() would wait for the landing, so the second pull is made by hand while the first item
    // is still in the air.
    for (const Vec2& by : {HIT, MISS}) {
        pull(by);
        finger.lift();
    }
    runFor(4);
    EXPECT_THAT(messages, ElementsAre("GO", "HIT"));
    EXPECT_EQ(counted(), 1);
}

TEST_F(GameThrowTest, APauseCallsThePullOff) {
    begin();
    pull(MISS);
    pressKey(Key::Escape);
    finger.lift();
    answer(*MenuPause::Instance(), "cancel");
    runFor(3);
    EXPECT_FALSE(game().IsPaused());
    // A miss would have counted too, so 0 means that nothing was thrown at all.
    EXPECT_EQ(counted(), 0);
}

class GameThrowAutoTest : public ThrowingGameTest {
protected:
    /// Every throw goes to the left, through the target where the scene has it.
    void begin(int maxFailCount) {
        provide("animations/test.xml", R"(<animations><clip name="wind-up" length="0.5"/></animations>)");
        // Only the first piece goes through fmt::format; the rest is appended as it is.
        play(
            "scene-20", fmt::format("<GameThrowAuto {} maxFailCount='{}' ", SERIES_FIELDS, maxFailCount) + R"(
                 launcherNames="RIGHT" catapultMaxSpeed="50" catapultMinAngle="45"/>
            <object name="RIGHT" position="550 0">
              <Animation clip="test/wind-up"/><object name="CATAPULT"/><object name="ITEM-PLACE"/>
            </object>)" + SERIES);
    }

    void dragTargetTo(float x) {
        finger.press(find("TARGET")->xy());
        runFrames(2);
        finger.moveTo({x, 0}, 10);
        finger.lift();
    }

    /// Misses so many items, and catches the rest.
    std::string resultAfter(int misses) {
        // With the target at the far left the throws miss it; back at 300 it stands in their path
        // again.
        dragTargetTo(-300);
        for (int i = 0; i < misses; ++i) awaitLanding();
        dragTargetTo(300);
        return result(10);
    }
};

TEST_F(GameThrowAutoTest, IsRatedByItsMisses) {
    const struct {
        int allowed, misses;
        // Each miss costs a star, and a series that uses up its whole allowance, such as 2 of 2,
        // is still won but with none.
        std::string expected;
    } cases[] = {{3, 0, won(3)}, {3, 1, won(2)}, {3, 2, won(1)}, {2, 2, won(0)}};
    for (const auto& each : cases) {
        // None of these cases fails, which matters because a failure would raise the allowance of
        // the next attempt.
        restart();
        begin(each.allowed);
        EXPECT_EQ(resultAfter(each.misses), each.expected) << each.misses << " of " << each.allowed;
    }
}

TEST_F(GameThrowAutoTest, AFailEarnsAnotherMiss) {
    begin(1);
    EXPECT_EQ(resultAfter(2), FAILED);
    restart();
    begin(1);
    // The failure outlasts the restart: an allowance of 1 has become 2, so the same two misses now
    // win.
    EXPECT_EQ(ringText(), "2");
    EXPECT_EQ(resultAfter(2), won(0));
}

TEST_F(GameThrowAutoTest, NothingIsThrownBehindThePausePanel) {
    begin(3);
    pressKey(Key::Escape);
    runFor(5);
    EXPECT_EQ(counted(), 0);
    answer(*MenuPause::Instance(), "cancel");
    EXPECT_EQ(result(10), won(3));
}

TEST_F(GameThrowAutoTest, ARestartInMidFlightBeginsTheSeriesAnew) {
    begin(3);
    awaitLanding();
    ASSERT_TRUE(runUntil([] { return bool(thrower().flyingItem()); }));
    send("GO");
    EXPECT_EQ(counted(), 0);
    EXPECT_EQ(result(10), won(3));
    // One hit before the restart and three in the new series make 4; the item that was in the air
    // counts for neither.
    EXPECT_EQ(std::ranges::count(messages, "HIT"), 4);
}

}  // namespace
