/*
 * Tests a diver who is pulled, jumps from a platform, dives and comes back, opening targets on the
 * way. The fixture builds a platform with one target in the air and one under water. A jump is a
 * press at some distance from the diver and a lift, after which tests wait for a state of the
 * avatar. The states run from Idle through flight and dive to the way back and Idle again, so a
 * new jump has to wait for Idle.
 */
#include "minigames/GameCatapult.h"

#include "sprites/ProgressBar.h"
#include "support/LevelTest.h"

namespace {

using State = GameCatapult_Avatar::State;

constexpr Vec2 START{0, 100};

class GameCatapultTest : public LevelTest {
protected:
    /// One target hangs in the air on the right, and one lies under the platform.
    void begin(const std::string& avatarFields = "") {
        play("scene-29", R"(
            <GameCatapult cameraFolower="#follower" progress="#PROGRESS" avatar="#diver" avatarsPlatform="#raft"
                          avatarsPlatformRange="-300 0 600 0" targets="#high; #deep" touchArea="#area"/>
            <object name="follower"><FollowTo target="#diver"/></object>
            <object name="PROGRESS" template="COUNTER-STARS"/>
            <object name="area"><BoxCollider size="2000 2000 1"/><TouchObject/></object>
            <object name="dot" picture="scene-29/dot" active="false"/>
            <object name="high" position="300 80"><GameCatapult_Item/></object>
            <object name="deep" position="0 -200"><GameCatapult_Item/></object>
            <object name="raft"><object name="diver" position="0 100">
              <GameCatapult_Avatar traceDotTemplate="#dot" )" +
                             avatarFields + "/></object></object>");
    }

    void jump(Vec2 pull) {
        // The pull is measured from where the diver is now, so it also works once the platform has
        // moved.
        finger.press(diver().object().xy() + pull);
        finger.lift();
    }
    // False if the state has not come within the given seconds.
    static bool reaches(State state, double seconds = 20) {
        return runUntil([state] { return diver().GetState() == state; }, seconds);
    }

    static GameCatapult& catapult() { return game<GameCatapult>(); }
    static GameCatapult_Avatar& diver() { return *catapult().avatar; }
};

TEST_F(GameCatapultTest, OpeningEveryTargetOnceWinsByTime) {
    begin();
    for (int attempt = 0; attempt < 2; ++attempt) {
        jump({450, 0});
        // The first jump opens the target and enters Action. The second takes the same path, but
        // the target is already open, so the state is not reached and the count stays at 1.
        EXPECT_EQ(reaches(State::Action, 1), attempt == 0);
        ASSERT_TRUE(reaches(State::Idle));
        EXPECT_THAT(diver().object().xy(), IsNear(START.x, START.y));
        EXPECT_EQ(catapult().progress->GetCount(), 1);
    }
    // Lets the gold time run out before the last target is opened, which costs one star.
    runFor(Game::GetCurrLevel()->timeGold - game().playTime());
    jump({0, -300});
    EXPECT_EQ(result(), won(2));
}

TEST_F(GameCatapultTest, OnlyTheClockFailsIt) {
    begin();
    jump({-300, 0});
    // The miss alone decides nothing. The game is still open after 290 seconds and has failed by
    // 305.
    EXPECT_EQ(result(290), UNDECIDED);
    EXPECT_EQ(result(15), FAILED);
}

TEST_F(GameCatapultTest, AShortPullCallsTheJumpOff) {
    begin();
    // A pull of 50 is still too short and 51 is enough. The long pull comes last because it leaves
    // the diver in flight.
    for (const Vec2& pull : {Vec2(0, 0), Vec2(50, 0), Vec2(51, 0)}) {
        jump(pull);
        EXPECT_EQ(diver().GetState(), pull.x > 50 ? State::Fly : State::Idle) << pull.x;
        EXPECT_FALSE(diver().trace().front()->active());
    }
}

TEST_F(GameCatapultTest, APauseCallsTheJumpOff) {
    begin();
    finger.press(START + Vec2(200, 0));
    pressKey(Key::Escape);
    // The finger is lifted while the menu is open, so that lift must not launch the diver once the
    // menu closes.
    finger.lift();
    answer(*MenuPause::Instance(), "cancel");
    runFrames(2);
    EXPECT_EQ(diver().GetState(), State::Idle);
}

TEST_F(GameCatapultTest, TheDiverFollowsTheTraceWhichIsFaintUnderWater) {
    begin();
    finger.press(START + Vec2(-100, 0));
    const Ref<Object> inAir = diver().trace()[5], inWater = diver().trace()[10];
    EXPECT_THAT(inAir->xy(), IsNear(-100, 37.5f));
    EXPECT_THAT(inWater->xy(), IsWithin(0.5f, -207.7f, -105.2f));
    EXPECT_EQ(ObjBase::GetAlpha(inAir), 1);
    EXPECT_FLOAT_EQ(ObjBase::GetAlpha(inWater), 0.3f);

    finger.lift();
    // The dots are a tenth of a second apart, so after one second the diver should be near dot 10.
    runFor(1);
    EXPECT_EQ(diver().GetState(), State::Dive);
    EXPECT_THAT(diver().object().xy(), IsWithin(10, inWater->xy().x, inWater->xy().y));
}

TEST_F(GameCatapultTest, TheDiveStaysFiniteAtThePoleAndWithoutAWaterFactor) {
    begin();
    // The first round meets the pole, with k at 0.5 and time 2, and the second has no water
    // factor. Both must give finite numbers.
    for (const float k : {0.5f, 0.0f}) {
        diver().k = k;
        EXPECT_TRUE(isFinite({diver().DiveX(100, 2), diver().DiveY(-100, 2), 0})) << k;
    }
    EXPECT_EQ(diver().FlyTime({0, -500}, {100, 0}), 0);
}

TEST_F(GameCatapultTest, AJumpInterruptedForMinutesStillEndsSoon) {
    begin("k='-0.5'");
    jump({-100, 0});
    // Hands the game ten minutes in a single frame. The jump must end soon after it instead of
    // playing out that time.
    engine().frame(600);
    EXPECT_TRUE(reaches(State::Idle, 5));
}

TEST_F(GameCatapultTest, TheDiverFindsAPlatformThatHasMovedToTheEndOfItsRange) {
    begin();
    jump({-100, 0});
    ASSERT_TRUE(reaches(State::Back));
    // The range starts at -300 and is 600 wide, so it ends at 300. The platform moves while the
    // diver is already on the way back, so the landing place has to follow it.
    for (int step = 0; step < 2; ++step) {
        catapult().OnPlatformRight();
        runFor(1.1);
    }
    ASSERT_TRUE(reaches(State::Idle));
    EXPECT_THAT(diver().object().xy(), IsNear(300, START.y));
}

}  // namespace
