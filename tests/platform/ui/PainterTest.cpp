/*
 * Draws images, buttons, scroll views and texts, takes a screenshot and checks its pixels. `show`
 * replaces the scene and calls `look`, which runs frames and stores the picture in `shot`; `at`,
 * `lit` and `litArea` read that stored picture. After changing an element a test must therefore
 * call `look` again, or it would examine the old picture. Coordinates count from the middle of the
 * screen with y upwards.
 */
#include "platform/device/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

/// White things on the black of a scene without a camera.
class PainterTest : public EngineTest {
protected:
    // Clearing first keeps the elements of an earlier call out of the picture, since `litArea`
    // measures the whole screen.
    void show(const std::string& elements) {
        scene().clear();
        canvas = load("<object><Canvas/><EventSystem/>" + elements + "</object>");
        look();
    }
    void look() {
        runFrames();
        shot = graphics().screenshot();
    }

    /// Points are pixels from the middle of the screen.
    Pixel at(int x, int y) const { return shot.at(shot.width / 2 + x, shot.height / 2 - 1 - y); }
    // Looks at red alone, so white counts as lit and pure green doesn't.
    bool lit(int x, int y) const { return at(x, y).r > 127; }

    // The smallest rectangle around the lit pixels. The far edges get 1 added because a pixel
    // covers the space up to the next one: a single lit pixel gives a width of 1. With nothing lit
    // the size comes out negative.
    Rect litArea() const {
        Vec2 low(1e6f), high(-1e6f);
        for (int y = -shot.height / 2; y < shot.height / 2; ++y) {
            for (int x = -shot.width / 2; x < shot.width / 2; ++x) {
                if (!lit(x, y)) continue;
                low = min(low, Vec2(x, y));
                high = max(high, Vec2(x + 1, y + 1));
            }
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    Ref<Object> canvas;
    Bitmap shot;
};

TEST_F(PainterTest, ARadialFillSweepsClockwiseFromTheTop) {
    show(R"(<object><RectTransform size="300 200"/><Image fill="Radial"/></object>)");
    for (const float amount : {0.0f, 0.1f, 0.25f, 0.6f, 0.95f}) {
        canvas->getBelow<Image>()->fillAmount = amount;
        look();
        // The points lie at a radius of 95, inside the half height of 100, and the steps avoid the
        // edges of the fill: an amount of 0.1 ends at 36 degrees, between the points at 5 and 35
        // and the one at 65.
        for (float turn = 5; turn < 360; turn += 30) {
            const glm::ivec2 point = directionOf(90 - turn) * 95.0f;
            EXPECT_EQ(lit(point.x, point.y), turn < amount * 360) << amount << " at " << turn;
        }
        // The bottom right corner is about 123 degrees round, a share of 0.34, so it is dark at
        // 0.25 and lit at 0.6.
        EXPECT_EQ(lit(147, -97), amount > 0.5f) << "a corner, at " << amount;
    }
}

TEST_F(PainterTest, AHorizontalFillCutsThePictureWithoutSqueezingIt) {
    show(R"(<object position="0 0 -50"><Image picture="ui/button-ok" fill="Horizontal"/></object>)");
    const Pixel whole = at(-20, -10);
    // Without green here to begin with, its absence after the cut would prove nothing.
    ASSERT_GT(at(20, -10).g, 0);
    canvas->getBelow<Image>()->fillAmount = 0.5f;
    look();
    EXPECT_EQ(at(-20, -10), whole);
    EXPECT_EQ(at(20, -10).g, 0);
}

TEST_F(PainterTest, ATextureKeepsItsAspectWhenAskedTo) {
    show(R"(<object><RectTransform size="400 100"/><RawImage keepAspect="true"/></object>)");
    canvas->getBelow<RawImage>()->texture = Texture::fromBitmap({8, 4, {255, 255, 255, 255}});
    look();
    // The texture is twice as wide as high, so a height of 100 allows a width of 200 out of the
    // 400.
    EXPECT_EQ(litArea(), (Rect{-100, -50, 200, 100}));
}

TEST_F(PainterTest, AScrollViewClipsItsContentAndNothingElse) {
    show(R"(<object position="50 20"><RectTransform size="200 100"/><ScrollView content="#content"/>
              <object name="content"><RectTransform size="900 900"/><Image/></object>
            </object>
            <object position="-300 0"><RectTransform size="10 10"/><Image color="#00ff00"/></object>)");
    // The content is far larger than the view, which spans -50 to 150 and -30 to 70. The green
    // image isn't counted here, as `lit` ignores green.
    EXPECT_EQ(litArea(), (Rect{-50, -30, 200, 100}));
    EXPECT_EQ(at(-300, 0).g, 255);
}

TEST_F(PainterTest, APressedButtonSinksInAndComesBack) {
    show(R"(<object><RectTransform size="200 200"/><Image/><Button/></object>)");
    finger.press({0, 0});
    look();
    EXPECT_LT(litArea().width, 190);
    finger.lift();
    runFor(0.3);
    look();
    EXPECT_EQ(litArea().width, 200);
}

TEST_F(PainterTest, RussianLettersAreCentredSharpAndDrawnInOneCall) {
    for (const int zoom : {1, 2}) {
        screen().width = 1024 * zoom;
        screen().height = 768 * zoom;
        show(R"(<object><Text text="ПГ" fontSize="100"/></object>)");
        const Rect letters = litArea();
        EXPECT_THAT(letters.center(), IsWithin(4 * zoom, 0, 0));
        EXPECT_NEAR(letters.height / zoom, 75, 8);
        EXPECT_EQ(graphics().drawCalls(), 1);

        // Halfway up, the two letters are three stems with hardly any grey at their sides.
        int stems = 0, greys = 0;
        // П has two stems and Г one. Six sides with at most one grey pixel each make the limit of
        // 6, at either zoom.
        for (int x = -300; x < 300; ++x) {
            stems += lit(x, 0) && !lit(x - 1, 0);
            greys += at(x, 0).r > 0 && at(x, 0).r < 255;
        }
        EXPECT_EQ(stems, 3);
        EXPECT_LE(greys, 6);
    }
}

// Й reaches above the other letters and j below the line, so the box is tested at marks and tails
// too.
TEST_F(PainterTest, AnOutlineSurroundsItsLettersEvenly) {
    show(R"(<object><Text text="Йуj" fontSize="100"/></object>)");
    const Rect plain = litArea();
    show(R"(<object><Text text="Йуj" fontSize="100" outline="5" outlineColor="#ffffff"/></object>)");
    EXPECT_THAT(litArea().min(), IsWithin(1.5f, plain.x - 5, plain.y - 5));
    EXPECT_THAT(litArea().max(), IsWithin(1.5f, plain.max().x + 5, plain.max().y + 5));
}

}  // namespace
