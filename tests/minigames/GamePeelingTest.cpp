/*
 * Peels pictures layer by layer with finger strokes and checks which strokes count, when a layer
 * falls, and how containers and the clock decide the level. SetUp() plays the same scene for each
 * test and waits until the first container has slid in. From there stroke() does the peeling,
 * while alpha, counters and positions show the progress.
 */
#include "minigames/GamePeeling.h"

#include "sprites/ProgressBar.h"
#include "sprites/SpriteTextureMap2D.h"
#include "support/LevelTest.h"

namespace {

constexpr Vec2 LEFT{-200, 0}, RIGHT{200, 0}, DOWN{0, -1};

class GamePeelingTest : public LevelTest {
protected:
    /// Two containers, of two layers and of one, that peel downwards.
    void SetUp() override {
        play("scene-08", R"(
            <GamePeeling containersNames="A; B" chanksNames="curls-a; curls-b" dragAngleMin="-135"
                         dragAngleMax="-45" maxDragDist="100" onPeelSound="effects/peel" onOkSound="effects/right"/>
            <object name="PROGRESS" template="COUNTER-STARS"/>
            <object name="SLIDER" template="COUNTER-BAR"/>
            <object name="curls-a" template="PEEL-SHAVINGS"/>
            <object name="curls-b" template="PEEL-SHAVINGS"/>
            <object name="A" position="1400 0"><object name="ITEMS">
              <object name="left" picture="ui/frame" position="-200 0"/>
              <object name="right" picture="ui/frame" position="200 0"/>
            </object></object>
            <object name="B" position="1400 0"><object name="ITEMS">
              <object name="last" picture="ui/frame" position="-200 0"/>
            </object></object>)");
        // The containers start at x = 1400, out of reach of strokes at LEFT and RIGHT, so the
        // first must arrive before a test touches it.
        runFor(1.1);
    }

    // Each stroke is a touch of its own because the finger is lifted. The default 90 is enough for
    // a whole layer, although maxDragDist is 100.
    void stroke(Vec2 from, float length = 90) {
        finger.drag(from, from + DOWN * length);
        finger.lift();
    }

    static int count(const char* counter) { return find(counter)->get<ProgressBar>()->GetCount(); }
};

TEST_F(GamePeelingTest, StrokesInTheRightDirectionAddUpUntilTheLayerFalls) {
    // A stroke to the right has the angle 0, outside -135 to -45, so it neither fades the layer
    // nor shows any curls.
    finger.drag(LEFT, LEFT + Vec2(90, 0));
    EXPECT_EQ(ObjBase::GetAlpha(find("left")), 1);
    EXPECT_FALSE(find("curls-a")->active());

    finger.moveTo(LEFT + DOWN * 10.0f);
    finger.moveTo(LEFT + DOWN * 60.0f);
    EXPECT_TRUE(find("curls-a")->active());
    EXPECT_EQ(find("curls-a")->get<SpriteTextureMap2D>()->pictureName, "shavings-3.png");
    finger.lift();
    EXPECT_FALSE(find("curls-a")->active());
    // The finger ended 60 below its starting point, and 1 - 60 / 100 = 0.4. Lifting it keeps this
    // progress.
    EXPECT_NEAR(ObjBase::GetAlpha(find("left")), 0.4, 0.01);

    // The earlier 60 and these 25 make 85, which already brings the layer down before the full
    // 100.
    stroke(LEFT, 25);
    EXPECT_FALSE(find("left"));
    EXPECT_EQ(count("SLIDER"), 1);
}

TEST_F(GamePeelingTest, ContainersFollowOneAnotherAndTheLastWinsByTime) {
    stroke(RIGHT);
    stroke(LEFT);
    runFor(1.1);
    EXPECT_THAT(find("A")->position(), IsNear(-1500, 0));
    EXPECT_THAT(find("B")->position(), IsNear(0, 0));
    EXPECT_EQ(count("PROGRESS"), 2);

    // The minute of waiting costs a star, so the last layer wins with 2.
    runFor(60);
    stroke(LEFT);
    EXPECT_EQ(result(), won(2));
}

TEST_F(GamePeelingTest, FailsWhenTheTimeRunsOut) {
    EXPECT_EQ(result(185), FAILED);
}

}  // namespace
