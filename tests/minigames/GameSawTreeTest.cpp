/*
 * Saws a tree by moving a simulated finger to and fro, and checks which strokes count as work, how
 * the time taken rates the win, and what a pause or the end of the time does. Progress is read
 * from the clip times of the worker and the tree. The clips are provided in the constructor,
 * before begin() builds a scene that names them.
 */
#include "minigames/GameSawTree.h"

#include "platform/animation/Animation.h"
#include "support/LevelTest.h"

namespace {

class GameSawTreeTest : public LevelTest {
protected:
    // This is the centre of WORKER, whose collider reaches 50 to each side, so a press here takes
    // hold of the saw.
    static constexpr Vec2 ON_WORKER{-100, 0};

    void begin() {
        play("scene-26", R"(
            <GameSawTree reactorsNames="TREE" slideToSaw="200" countMax="2" workSounds="effects/saw"/>
            <object name="OPILKI"><ObjectParticle material="scene-26" sprName="dust-" delayMin="0" delayMax="0"/></object>
            <object name="WORKER" position="-100 0">
              <BoxCollider size="100 100 1"/><Animation clip="test/work"/>
            </object>
            <object name="TREE"><ObjectAnimationPlayer clips="test/work; test/fall"/></object>)");
    }

    GameSawTreeTest() {
        provide("animations/test.xml",
                R"(<animations><clip name="work" length="1"/><clip name="fall" length="3"/></animations>)");
    }

    /// Every one ends where it began, and is nearly half of the work.
    void sawToAndFro(int times) {
        for (int i = 0; i < times; ++i) {
            finger.moveTo({100, 0}, 20);
            finger.moveTo(ON_WORKER, 20);
        }
    }
    static float shown(std::string_view name) { return find(name)->get<Animation>()->time(); }
    static bool sawdustFlies() {
        return scene().find("dust-1") || scene().find("dust-2") || scene().find("dust-3");
    }
};

TEST_F(GameSawTreeTest, IsWonAfterTheFinalClipAndRatedByTime) {
    for (const int stars : {3, 2, 1}) {
        begin();
        const RecordLevel& level = *Game::GetCurrLevel();
        // The wait uses up the limit for the higher rating before the first stroke, so the sawing
        // itself ends past it.
        runFor(stars == 3 ? 0 : stars == 2 ? level.timeGold : level.timeSilver);
        finger.press(ON_WORKER);
        sawToAndFro(2);
        EXPECT_FALSE(game<GameSawTree>().isSawnThrough());
        sawToAndFro(1);
        finger.lift();
        // The fall clip lasts 3 seconds, so after 2 the game must still be open although the tree
        // is sawn through.
        runFor(2);
        EXPECT_TRUE(game().isOpen());
        EXPECT_EQ(result(), won(stars));
    }
}

TEST_F(GameSawTreeTest, OnlyAStrokeBegunOnTheWorkerAndShortOfItsEndIsWork) {
    begin();
    finger.drag({100, 0}, {300, 0});
    finger.lift();
    EXPECT_EQ(shown("WORKER"), 0);

    // A stroke of 100 with slideToSaw="200" brings the worker's clip of 1 second to 100 / 200 =
    // 0.5.
    finger.drag(ON_WORKER, {-100, 100}, 20);
    EXPECT_NEAR(shown("WORKER"), 0.5, 0.03) << "straight up counts as to the right";
    finger.moveTo({50, 100}, 30);
    const float work = shown("TREE");
    EXPECT_NEAR(work, 0.25, 0.02);
    finger.moveTo({450, 100}, 20);
    EXPECT_EQ(shown("TREE"), work);
}

TEST_F(GameSawTreeTest, APauseLetsGoOfTheSaw) {
    begin();
    finger.drag(ON_WORKER, {0, 0});
    EXPECT_TRUE(sawdustFlies());
    input().keyDown(Key::Escape);
    finger.moveTo({20, 0}, 2);
    input().keyUp(Key::Escape);
    const float work = shown("TREE");
    // The finger has stayed down since before the pause, so an unchanged tree shows that the old
    // press no longer saws.
    finger.moveTo({300, 0}, 180);
    EXPECT_FALSE(sawdustFlies());
    pressKey(Key::Escape);
    runFor(1);
    EXPECT_FALSE(game().IsPaused());
    EXPECT_EQ(shown("TREE"), work);
}

TEST_F(GameSawTreeTest, FailsWhenTheTimeIsUpAndSawsNoMore) {
    begin();
    finger.press(ON_WORKER);
    EXPECT_EQ(result(Game::GetCurrLevel()->timeCooper + 5), FAILED);
    // The finger is still down from the press at the start, and even so the tree's clip stays at
    // 0.
    sawToAndFro(1);
    EXPECT_EQ(shown("TREE"), 0);
}

}  // namespace
