/*
 * Loads small canvases from XML and checks where their elements land, which canvas a point hits,
 * and how texts wrap, shrink and report letters they lack. `show` wraps the given elements in a
 * new canvas and keeps its root in `canvas`, from which the tests find elements by name. Expected
 * rectangles are left, bottom, width and height in screen pixels with y upwards, and they count on
 * a screen of 1024 by 768 until a test resizes it. Where a layout, clip or new size has to take
 * effect, the test runs frames before it reads the result.
 */
#include "platform/ui/Canvas.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "platform/base/Strings.h"
#include "platform/device/Screen.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class CanvasTest : public EngineTest {
protected:
    void show(const std::string& elements) { canvas = load("<object><Canvas/>" + elements + "</object>"); }
    Rect screenRectOf(std::string_view name) {
        return canvas->find(name)->get<RectTransform>()->screenRect();
    }

    // Runs a frame after the change, so that callers read positions that already follow the new
    // size.
    static void resize(int width, int height) {
        screen().width = width;
        screen().height = height;
        runFrames();
    }

    Ref<Object> canvas;
};

// The canvas hangs below an object that is moved and doubled in size, and none of that may show in
// the results: they depend on the screen alone.
TEST_F(CanvasTest, ElementsKeepToTheirAnchorsOnEveryScreenWhereverTheCanvasHangs) {
    canvas = build(R"(
        <object position="300 -40 7" scale="2"><object><Canvas/>
          <object name="corner" position="-72 -72"><RectTransform anchor="top right"/><Image picture="ui/button-ok"/></object>
          <object name="bar"><RectTransform anchor="bottom wide" size="-20 70" pivot="0.5 0"/>
            <object><object name="end" position="10 0"><RectTransform anchor="left" size="20 20"/></object></object>
          </object>
        </object></object>)");
    // The anchor is the top right corner (1024, 768), and 72 off each way gives (952, 696). It
    // must hold right after loading, without a frame to lay things out.
    EXPECT_THAT(canvas->find("corner")->position(), IsNear(952, 696)) << "before any frame";

    resize(3000, 1536);
    // A screen 1536 high doubles the units of one 768 high. The corner element's centre is at
    // (3000 - 144, 1536 - 144), and its 144 units become 288 pixels, so it begins at 2712 and
    // 1248.
    EXPECT_EQ(screenRectOf("corner"), (Rect{2712, 1248, 288, 288}));
    // In units the canvas is 1500 wide, the bar 20 less: 1480 units are 2960 pixels, which leaves
    // 20 at each side.
    EXPECT_EQ(screenRectOf("bar"), (Rect{20, 0, 2960, 140}));
    // The object between the bar and this element has no RectTransform, yet the bar's left edge
    // still counts: 20 pixels plus 10 units doubled are 40.
    EXPECT_THAT(canvas->find("end")->position(), IsNear(40, 0));
}

TEST_F(CanvasTest, AnElementStaysWhereCodePutsItAlsoUnderAnotherParent) {
    show(R"(<object name="tray" position="100 0"><RectTransform size="200 100"/>
              <object name="item"><RectTransform anchor="top left" size="50 50"/></object>
            </object>)");
    const Ref<Object> item = canvas->find("item");
    item->setXY({600, 400});
    // The tray is centred on (612, 384), so its top left corner is (512, 434). From there (600,
    // 400) is 88 to the right and 34 down.
    EXPECT_THAT(item->get<RectTransform>()->anchoredPosition(), IsNear(88, -34));

    // The item leaves the tray for the canvas and then returns. Its anchor point is a different
    // one each time, so its offset has to be recomputed for the position to stay the same, also
    // after a frame has laid it out again.
    for (const Ref<Object>& parent : {canvas, canvas->find("tray")}) {
        item->setParent(parent);
        runFrames();
        EXPECT_THAT(item->position(), IsNear(600, 400));
    }
}

// Both motions last one second and the screen grows wider halfway through. They have to move the
// offset from the anchor, not a fixed position, to end up right: the star at (1600 - 72, 768 -
// 72), the tweened object at 1600 - 100.
TEST_F(CanvasTest, ClipsAndTweensMoveAnElementFromItsAnchorWhileTheScreenChanges) {
    provide("animations/test.xml", R"(<animations><clip name="in">
        <curve position="0: 0 0; 1: -72 -72" alpha="0: 1; 1: 0.5" picture="0: ui/star-empty; 1: ui/star-full"/>
    </clip></animations>)");
    show(R"(<object name="star"><RectTransform anchor="top right"/><Image/>
              <Animation clip="test/in" playOnStart="true"/></object>
            <object name="tweened"><RectTransform anchor="right"/></object>)");
    Tween::moveLocalTo(*canvas->find("tweened"), {-100, 0, 0}, 1);
    runFor(0.5);
    resize(1600, 768);
    runFor(1);

    EXPECT_THAT(canvas->find("star")->position(), IsNear(1528, 696));
    EXPECT_THAT(canvas->find("tweened")->position(), IsNear(1500, 384));
    EXPECT_EQ(canvas->getBelow<Image>()->alpha(), 0.5f);
    EXPECT_EQ(canvas->getBelow<Image>()->picture, loadAsset<Picture>("ui/star-full"));
}

// The three canvases each cover the whole screen, so the one hit in the middle is the one on top.
TEST_F(CanvasTest, AHigherOrderLiesOnTopAndOfEqualOnesTheLaterCreated) {
    const auto cover = [&](const std::string& order) {
        return load(R"(<object><Canvas sortOrder=")" + order +
                    R"("/><object><RectTransform anchor="fill"/><Image/></object></object>)");
    };
    // The hit object is the image, whose parent is the canvas object that `cover` returned.
    const auto topmost = [] { return canvases().hit(screen().size() / 2.0f)->parent(); };
    const Ref<Object> low = cover("0");
    const Ref<Object> high = cover("1");
    const Ref<Object> later = cover("0");
    EXPECT_EQ(topmost(), high);

    high->setActive(false);
    EXPECT_EQ(topmost(), later);
    // Switching both off and on, the later one first, would put `low` on top if activation renewed
    // a canvas's place among equals.
    later->setActive(false);
    later->setActive(true);  // it keeps its place above the one created before it
    low->setActive(false);
    low->setActive(true);
    EXPECT_EQ(topmost(), later);

    low->get<Canvas>()->sortOrder = 2;  // a new order counts at once
    EXPECT_EQ(topmost(), low);
}

// The inactive child between a and b takes up no cell, so three cells are placed.
TEST_F(CanvasTest, AGridPlacesItsActiveChildren) {
    const std::string cells = R"(
        <object name="a"><RectTransform/></object> <object active="false"><RectTransform/></object>
        <object name="b"><RectTransform/></object> <object name="c"><RectTransform/></object>)";

    show(R"(<object><RectTransform size="250 210"/><GridLayout spacing="10 10"/>)" + cells + "</object>");
    // The grid spans 387 to 637 across and has its top at 489. Two cells and a gap take 210 of the
    // 250, and the rest is split evenly, so the columns start at 407 and 517. The first row lies
    // at 389, the second 110 lower at 279.
    EXPECT_EQ(screenRectOf("b"), (Rect{517, 389, 100, 100}));
    EXPECT_EQ(screenRectOf("c"), (Rect{407, 279, 100, 100}));

    show(R"(<object name="grid"><RectTransform anchor="left tall" pivot="0 0.5"/>
              <GridLayout rows="2" padding="30 0" fitContent="true"/>)" +
         cells + "</object>");
    // With two rows the three cells need two columns, and fitting the content makes the width 2 *
    // 100 + 2 * 30 = 260. The height still comes from the anchor.
    EXPECT_EQ(screenRectOf("grid"), (Rect{0, 0, 260, 768}));
    // Cells now run down the columns: b is below a, and c starts the next column. The two rows
    // take 200 of the 768, so they begin at 284.
    EXPECT_EQ(screenRectOf("b"), (Rect{30, 284, 100, 100}));
    EXPECT_EQ(screenRectOf("c"), (Rect{130, 384, 100, 100}));
}

TEST_F(CanvasTest, RowsHangFromTheTopOfAListThatGrowsDownwards) {
    show(R"(<object name="list" position="0 -50"><RectTransform anchor="top wide" size="0 100"/>
              <VerticalLayout spacing="10" padding="5"/>
              <object><RectTransform size="300 80"/></object>
              <object name="second"><RectTransform anchor="wide" size="0 40"/></object>
            </object>)");
    RectTransform& list = *canvas->find("list")->get<RectTransform>();
    // Moves just the lower edge: the top stays at 768 and the bottom goes to 268. Rows that hung
    // from the middle or the bottom would shift with it.
    list.setOffsetMin(list.offsetMax() - Vec2(0, 500));
    runFrames();

    EXPECT_EQ(screenRectOf("list"), (Rect{0, 268, 1024, 500}));
    // Counted down from the top: 768 - 5 padding - 80 first row - 10 spacing - 40 own height =
    // 633.
    EXPECT_EQ(screenRectOf("second"), (Rect{0, 633, 1024, 40}));
}

TEST_F(CanvasTest, TextWrapsAtBlanksAndShrinksToFit) {
    show(
        R"(<object><RectTransform size="330 100"/><Text text="Сложи кусочки карты!&#10;Да" fontSize="40"/></object>)");
    Text& text = *canvas->getBelow<Text>();
    std::vector<std::string> lines;
    for (const TextBlock::Line& line : text.block().lines) lines.push_back(toUtf8(line.characters));
    // The first break comes from the width of 330, the second from the line feed in the text.
    EXPECT_THAT(lines, ElementsAre("Сложи кусочки", "карты!", "Да"));
    EXPECT_FALSE(text.fits());

    // Setting a smallest size is what lets the text shrink. The bound of 24 below makes sure that
    // it shrinks no further than about what it needs, instead of dropping straight to 10.
    text.minFontSize = 10;
    runFrames();
    EXPECT_TRUE(text.fits());
    EXPECT_GT(text.shownFontSize(), 24);
}

// Three frames with the same text must give one error, and no screenshot is taken, so the report
// can't depend on drawing.
TEST_F(CanvasTest, AMissingLetterIsReportedOnceWithoutDrawing) {
    show(R"(<object><Text text="Ёж"/></object>)");
    canvas->getBelow<Text>()->text = "Ёж 海";
    runFrames(3);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("U+6D77")));
}

// The text holds 3000 missing characters, each twice. The report may name the first 24 of them,
// U+30000 to U+30017, and must break off there.
TEST_F(CanvasTest, ManyMissingLettersAreOneShortReportForTheText) {
    std::u32string lacking;
    for (char32_t character = 0x30000; character < 0x30000 + 3000; ++character) lacking += character;
    show(R"(<object><Text text="Ёж"/></object>)");
    Text& text = *canvas->getBelow<Text>();
    for (const bool foreign : {false, true}) {
        text.foreign = foreign;
        // The flag at the front makes the two texts differ and shows which of them a report
        // quotes.
        text.text = fmt::format("{} Ёж {}", foreign, toUtf8(lacking + lacking));
        runFrames();
        std::vector<std::string> reports;
        std::ranges::copy_if(logged, std::back_inserter(reports),
                             [](const std::string& line) { return line.find("typeface") != line.npos; });
        // Without this the second round would find the first round's report as well.
        logged.clear();
        ASSERT_THAT(reports,
                    ElementsAre(AllOf(HasSubstr("U+30000 U+30001"), HasSubstr("U+30017 and more"),
                                      Not(HasSubstr("U+30018")), HasSubstr(fmt::format("{} Ёж", foreign)))))
            << foreign;
        // The missing letters alone take 24000 bytes in UTF-8, so the report can't quote the text
        // in full.
        EXPECT_LT(reports[0].size(), 500u);
        // The report is written either way, but counts as an error just for a text not marked as
        // foreign.
        EXPECT_EQ(takeErrors().size(), foreign ? 0u : 1u);
    }
}

}  // namespace
