/*
 * Searches a picture for hidden things by tapping fixed places, and checks the counting, the
 * clock, the start and how far the picture can be dragged. provideLevel registers a small scene
 * and begin also plays it, while one test opens it without starting. A found thing counts after it
 * has vanished, not at the tap, so time has to run before the counters are read.
 */
#include "minigames/GameHO.h"

#include "platform/device/Screen.h"
#include "support/LevelTest.h"

namespace {

// The first three repeat the positions of the things in provideLevel and must change with them;
// the last is bare picture.
constexpr Vec2 GEM{-200, 0}, OTHER_GEM{0, 0}, KEY{200, 0}, NOTHING{0, -200};

class GameHOTest : public LevelTest {
protected:
    /// Two gems and a key, in a picture of 1400 × 1000.
    void provideLevel() {
        provideScene("scene-19", R"(
            <GameHO dragPic="#PICTURE" gameRange="-700 -500 1400 1000" items="#gem-1; #gem-2; #key"
                    itemDisplays="#gems; #keys"/>
            <object name="COUNTERS">
              <Canvas/>
              <object name="gems" template="COUNTER-NUMBER"><DisplayCount typeId="gem"/></object>
              <object name="keys" template="COUNTER-NUMBER"><DisplayCount typeId="key"/></object>
            </object>
            <object name="PICTURE" position="0 0 100">
              <BoxCollider size="1400 1000 1"/>
              <ObjectDrag backForceOn="false"/>
              <object name="gem-1" template="HIDDEN-THING" position="-200 0 -10"><GameHO_Item typeId="gem"/></object>
              <object name="gem-2" template="HIDDEN-THING" position="0 0 -10"><GameHO_Item typeId="gem"/></object>
              <object name="key" template="HIDDEN-THING" position="200 0 -10"><GameHO_Item typeId="key"/></object>
            </object>)");
    }
    void begin() {
        provideLevel();
        play("scene-19");
    }

    static std::string counters() {
        return textOf(*find("gems"), "count") + ", " + textOf(*find("keys"), "count");
    }
};

TEST_F(GameHOTest, AThingCountsOnceWhenItIsGoneAndTheLastOneWins) {
    begin();
    finger.tap(NOTHING);
    finger.tap(GEM);
    finger.tap(GEM);
    EXPECT_LT(find("gem-1")->find("thing")->position().z, find("gem-2")->position().z) << "it comes forward";
    // The counters show found and total by typeId, and stay at 0 while the thing is still on its
    // way.
    EXPECT_EQ(counters(), "0 / 2, 0 / 1");
    runFor(1);
    EXPECT_FALSE(find("gem-1")->active());
    EXPECT_EQ(counters(), "1 / 2, 0 / 1");

    finger.tap(OTHER_GEM);
    EXPECT_EQ(result(), UNDECIDED);
    EXPECT_EQ(counters(), "2 / 2, 0 / 1");

    finger.tap(KEY);
    finger.tap(KEY);
    EXPECT_EQ(result(), won(3));
}

TEST_F(GameHOTest, TheClockRatesAndEndsTheSearch) {
    begin();
    runFor(61);
    for (const Vec2& place : {GEM, OTHER_GEM, KEY}) finger.tap(place);
    EXPECT_EQ(result(), won(2));

    begin();
    finger.tap(GEM);
    EXPECT_EQ(result(185), FAILED);
}

TEST_F(GameHOTest, NothingIsFoundBeforePlay) {
    provideLevel();
    open("scene-19");
    finger.tap(GEM);
    ASSERT_TRUE(waitFor(*MenuGameStart::Instance()));
    finger.tap(KEY);
    runFor(1);
    EXPECT_EQ(game<GameHO>().ItemsCount(), 0);
}

TEST_F(GameHOTest, ThePictureStopsAtItsEdgesAndStaysPutWhereTheScreenIsLarger) {
    // The room is half of what the picture exceeds the screen by: (1400 - 1024) / 2 = 188 across
    // and (1000 - 768) / 2 = 116 up and down. A screen of 1792 is wider than the picture, which
    // leaves no room across.
    for (const auto& [width, room] : {std::pair{1024, 188.0f}, {1792, 0.0f}}) {
        screen().fitInto(width, 768);
        begin();
        for (const float side : {1.0f, -1.0f}) {
            // A drag of 800 by 400 goes beyond the limits. The second one starts at the opposite
            // edge and needs up to 376 by 232 of it.
            finger.drag(Vec2(-400, -200) * side, Vec2(400, 200) * side);
            finger.lift();
            EXPECT_THAT(find("PICTURE")->position(), IsNear(room * side, 116 * side)) << width;
        }
    }
}

}  // namespace
