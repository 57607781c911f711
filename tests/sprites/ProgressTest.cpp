/*
 * Builds progress bars from scene XML, drives them through counts, crosses, stars and resets, and
 * checks what the scene then shows. `start` does the common work: it builds the scene, finds the
 * bar, sets its size and runs the first frame. The tests read the result off the objects in
 * `holder`, as a string from `row` or from a single part, and not from the bar's own count.
 * Starting again points `holder` to a new scene without destroying the former one.
 */
#include <map>

#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sprites/ObjectText.h"
#include "sprites/ProgressCanvas.h"
#include "support/GameTest.h"

namespace {

class ProgressTest : public GameTest {
protected:
    /// As a game does it: the size is set before the first frame.
    ProgressBar& start(std::string xml, int maxCount, float count) {
        // `load` won't do here, because it would run a frame before `Init`.
        holder = build(std::move(xml));
        ProgressBar& bar = *holder->getBelow<ProgressBar>();
        bar.Init(maxCount, count);
        runFrames();
        return bar;
    }

    /// From left to right: # for on, - for off, x for crossed out.
    std::string row() const {
        std::map<float, char> byPlace;
        for (const Ref<Object>& item : holder->children()) {
            if (!item->active() || !item->get<Renderer>()) continue;
            // The map sorts the items by x, so two shown at the same x would count as one. A child
            // makes an item crossed out, whatever its name.
            byPlace[item->xy().x] = item->childCount() > 0 ? 'x' : item->name.ends_with("-on") ? '#' : '-';
        }
        std::string shown;
        for (const auto& [place, sign] : byPlace) shown += sign;
        return shown;
    }

    Object& part(std::string_view name) const { return *holder->find(name); }

    Ref<Object> holder;
};

TEST_F(ProgressTest, ARowIsAlignedAndFilledAsItsSceneSays) {
    // Five items 58 apart make a row 232 long. Its last item is at 116 when the row is centred, at
    // 232 when it starts at its object and at 0 when it ends there. The inverted scale lights the
    // other 5 - 2 = 3 items.
    const std::tuple<const char*, const char*, float> cases[] = {
        {"", "##---", 116},
        {R"(align="LEFT")", "##---", 232},
        {R"(align="RIGHT")", "---##", 0},
        {R"(invertedScale="true")", "--###", 116},
    };
    for (const auto& [fields, expected, lastX] : cases) {
        start(fmt::format(R"(<object template="COUNTER-STARS"><ProgressBar {}/></object>)", fields), 5, 2);
        EXPECT_EQ(row(), expected) << fields;
        EXPECT_EQ(holder->children().back()->xy().x, lastX) << fields;
    }
}

TEST_F(ProgressTest, CrossesStayUntilAResetOrANewSize) {
    ProgressBar& bar = start(R"(<object template="COUNTER-MARKS"/>)", 4, 0);
    bar.SetCross(1);
    // A count of 2.6 already lights the third mark. The crossed one at index 1 still takes up its
    // place in the count.
    bar.SetCount(2.6f);
    EXPECT_EQ(row(), "#x#-");
    bar.Reset();
    EXPECT_EQ(row(), "----");
    bar.SetCross(0);
    // The cross at index 0 doesn't survive `Init`, and one step down from 3 leaves two marks lit.
    bar.Init(3, 3);
    bar.DecCount();
    EXPECT_EQ(row(), "##-");
}

TEST_F(ProgressTest, ATimedCountGoesEvenlyAndEndsExactly) {
    ProgressBar& bar = start(R"(<object template="COUNTER-BAR"/>)", 50, 50);
    bar.AddCount(-10, 1);
    // Half of the second has passed, so the count is 45 of 50. The final scale is compared
    // exactly, because the count must end on 40 with nothing left over from adding up frames.
    runFrames(30);
    EXPECT_NEAR(part("filler").localScale().x, 0.9, 0.001);
    runFor(1);
    EXPECT_EQ(part("filler").localScale().x, 0.8f);

    start(R"(<object template="COUNTER-HEARTS"/>)", 7, 0).AddCount(7, 0.7f);
    // Seven hearts in 0.7 s are ten a second, so 16 frames bring the count to about 2.67, and only
    // the two complete hearts are lit.
    runFrames(16);
    EXPECT_EQ(row(), "##-----");
    runFor(1);
    EXPECT_EQ(row(), "#######");
}

TEST_F(ProgressTest, GaugesShowTheirShare) {
    start(R"(<object><ProgressBarAnalog/><object name="arrow"/></object>)", 4, 3);
    EXPECT_NEAR(part("arrow").localAngle(), 337.5, 0.01);

    start(R"(<object><ProgressBarSlider/><object name="knob" position="0 7"/></object>)", 4, 3);
    // Only x follows the count, while y keeps the 7 given by the scene.
    EXPECT_THAT(part("knob").xy(), IsNear(25, 7));

    start(R"(<object template="COUNTER-PLATE"><object name="circle" picture="ui/slot"/></object>)", 4, 3);
    EXPECT_EQ(part("circle").get<Renderer>()->cutoff, 0.75f);
    EXPECT_EQ(part("txt").get<ObjectText>()->textRus, "3");

    start(R"(<object><ProgressTimer align="LEFT"/>
        <object name="a-on"/><object name="a-off" position="120 160"/></object>)",
          4, 3);
    EXPECT_THAT(holder->children().back()->xy(), IsNear(150, 0));
}

TEST_F(ProgressTest, PartsAndTaggedThingsAreCountedInTheOrderOfTheirNames) {
    const char* things = R"(<object name="p-3" tag="ITEM" picture="ui/slot"/>
        <object name="p-1" tag="ITEM" picture="ui/slot"/><object name="p-2" tag="ITEM" picture="ui/slot"/>)";
    start(fmt::format("<object><ProgressBarAssembled/>{}</object>", things), 3, 1);
    EXPECT_EQ(ObjBase::GetAlpha(part("p-1")), 1);
    EXPECT_EQ(ObjBase::GetAlpha(part("p-3")), 0.3f);
    // The next scene uses the same names and the same tag, so the first three things have to go
    // before the tagged ones are looked up.
    holder->destroy();

    ProgressBar& tags = start(fmt::format("<object><ProgressBarTags/>{}</object>", things), 6, 3);
    // With three things for a count of 6, each stands for 2, so a count of 3 isn't enough for the
    // second. After one cross, even the full count leaves the third hidden.
    EXPECT_FALSE(part("p-2").active());
    tags.SetCross(0);
    tags.SetCount(6);
    EXPECT_TRUE(part("p-2").active());
    EXPECT_FALSE(part("p-3").active());
}

TEST_F(ProgressTest, ACollectorStacksCopies) {
    const Ref<Object> apple = load(R"(<object picture="ui/heart" alpha="0" active="false"/>)");
    ProgressBar& bar = start("<object><ProgressBarCollector/></object>", 5, 0);
    bar.AddCount(apple);
    bar.AddCount(apple);
    // The second copy lies 30 higher and 0.1 nearer in z than the origin. It is active and opaque,
    // although the apple it was made from is neither.
    EXPECT_THAT(holder->child(1)->position(), IsNear(0, 30, -0.1));
    EXPECT_TRUE(holder->child(1)->active());
    EXPECT_EQ(ObjBase::GetAlpha(holder->child(1)), 1);
    bar.Reset();
    EXPECT_EQ(holder->childCount(), 0);
}

TEST_F(ProgressTest, TheRingPlacesItsDotsClockwiseAndLosesThemWithTheStars) {
    start(R"(<object><Canvas/><ProgressBarRing filler="#fill" textCounter="#text" dot="#dot"/>
        <object name="fill"><Image/></object><object name="text"><Text/></object>
        <object name="dot" position="0 42"><Image/></object></object>)",
          60, 15);
    ProgressBarRing& ring = *ProgressBarRing::Instance();
    EXPECT_EQ(part("fill").get<Image>()->fillAmount, 0.25f);
    EXPECT_EQ(part("text").get<Text>()->text, "15");
    ring.SetCount("0:14");
    ring.SetCount(14);
    // A text that was set as a string stays when the number follows.
    EXPECT_EQ(part("text").get<Text>()->text, "0:14");

    ring.SetDots(9, 1, 2);
    // The second call replaces the dots of the first. On a dial of 60, the dot for 15 is a quarter
    // turn from the top, at (42, 0), and the one for 30 is at the bottom. Two stars leave the
    // first dot and hide the second.
    ring.SetDots(60, 15, 30);
    ring.SetStars(2);
    ASSERT_EQ(holder->childCount(), 4);
    EXPECT_THAT(holder->child(2)->localXY(), IsNear(42, 0));
    EXPECT_THAT(holder->child(3)->localXY(), IsNear(0, -42));
    EXPECT_TRUE(holder->child(2)->active());
    EXPECT_FALSE(holder->child(3)->active());
}

TEST_F(ProgressTest, TheDistanceBarShowsTheMarksThatArePassed) {
    start(R"(<object><Canvas/><object template="COUNTER-DISTANCE">
        <ProgressBarUI textProgress="#text" stars="#near; #far"/>
        <object name="text"><Text/></object><object name="near"/><object name="far"/>
    </object></object>)",
          200, 0);
    ProgressBarUI& bar = *holder->getBelow<ProgressBarUI>();
    // The bar runs from -170 to 170, so 50 of 200 puts the pointer at -170 + 340 * 0.25 = -85, and
    // the mark for 60 is at -68. The count has passed 40 but not 60, so only the near mark shows.
    bar.SetStars(40, 60, 100);
    bar.SetCount(50);
    EXPECT_EQ(part("text").get<Text>()->text, "25%");
    EXPECT_EQ(part("fill").get<Image>()->fillAmount, 0.25f);
    EXPECT_THAT(part("pointer").localXY(), IsNear(-85, 0));
    EXPECT_THAT(part("far").localXY(), IsNear(-68, 0));
    EXPECT_TRUE(part("near").active());
    EXPECT_FALSE(part("far").active());
}

}  // namespace
