/*
 * Checks how a canvas, a page border and a camera-facing picture adapt to the screen size and the
 * camera position. The screen is set before the objects are loaded, and the fitted sizes are read
 * straight afterwards.
 */
#include "platform/device/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "support/GameTest.h"

namespace {

using ScreenFittingTest = GameTest;

TEST_F(ScreenFittingTest, AWideScreenShowsTheSameHeight) {
    screen().fitInto(1280, 720);
    const Ref<Object> canvas = load(R"(<object><Canvas/><CanvasFitToScreen/></object>)");
    // The height stays 768, so the width is 768 * 1280 / 720 = 1365.33.
    EXPECT_THAT(canvas->get<RectTransform>()->rect().size(), IsNear(1365.33f, 768));
    EXPECT_THAT(toScreen({0, 384, 0}), IsNear(640, 720));
}

TEST_F(ScreenFittingTest, ABorderGrowsOnATallScreen) {
    screen().width = 600;
    screen().height = 1000;
    const Ref<Object> page = load(R"(<object><Border/><object name="tracery-3" scale="2"/>
        <object name="tracery-1" position="0 100"/><object name="tracery-2" position="0 -100"/></object>)");
    // The first piece stretches along y alone, and the other two move outwards by 76.8 each.
    EXPECT_THAT(page->child(0)->localScale(), IsNear(2, 2.5f));
    EXPECT_THAT(page->child(1)->position(), IsNear(0, 176.8f));
    EXPECT_THAT(page->child(2)->position(), IsNear(0, -176.8f));
}

TEST_F(ScreenFittingTest, APictureFacesTheCameraFadesWithDistanceAndNeverSwingsRound) {
    const Ref<Object> tree = load(R"(<object picture="boot/emblem" position="0 70 400">
        <LookAtCamera axis="0 1 0" viewDir="0 0 1"/></object>)");
    const auto facing = [&] { return tree->toWorld(Z_AXIS) - tree->position(); };
    EXPECT_THAT(facing(), IsNear(0, 0, -1));
    EXPECT_NEAR(tree->get<SpriteRenderer>()->alpha(), 0.5, 0.001);

    // From x = 300 the picture at z = 400 sees the camera along (300, -400) / 500, which is (0.6,
    // -0.8). Its height of 70 has no effect, since it turns about the y axis. The second camera
    // stands behind it, and it keeps its direction.
    for (const Vec3& position : {Vec3(300, 0, 0), Vec3(0, 0, 900)}) {
        camera->setPosition(position);
        runFrames();
        EXPECT_THAT(facing(), IsNear(0.6f, 0, -0.8f));
    }
    EXPECT_EQ(tree->get<SpriteRenderer>()->alpha(), 1);
}

}  // namespace
