/*
 * Walks a hero through a small maze of junctions and checks his steering, the taking of items, the
 * clock, and the catchers that hunt him. begin() builds one maze for all tests, with the items and
 * an optional catcher passed in as markup. The tests then tap, press arrows or just let time run,
 * and compare positions, counters and the result. Speeds are chosen against the 300 units between
 * neighbouring junctions of a row, so waiting times follow from them.
 */
#include "minigames/GameLabirinth.h"

#include "sprites/ProgressBar.h"
#include "support/LevelTest.h"

namespace {

constexpr Vec2 WEST{-300, 0}, CENTRE{0, 0}, EAST{300, 0}, NORTH{0, 200};

class GameLabirinthTest : public LevelTest {
protected:
    // Builds the markup of a hero or a catcher: a parent that moves, with four children named
    // after the directions, of which one is shown at a time. The children carry the speed and the
    // route, and refer back to the parent by its name, so that name must be unique in the scene.
    static std::string walker(const std::string& name, Vec2 at, float speed, const char* route = "ROUTE") {
        std::string characters;
        for (const char* way : {"left", "right", "down", "up"}) {
            characters +=
                fmt::format("<object name='{}'><Avatar walker='#{}' route='#{}' speed='{}'/></object>", way,
                            name, route, speed);
        }
        return fmt::format(R"(<object name="{}" position="{} {}">
            <GameLabirinth_Avatar radius="20" avatarLeft="#left" avatarRight="#right" avatarDown="#down"
                                  avatarUp="#up"/>{}</object>)",
                           name, at.x, at.y, characters);
    }

    /// A row of three junctions with a branch to the north. The hero begins near the west end, and takes a
    /// second to the centre. A second row, "ROAD", lies out of his reach.
    void begin(const std::string& items, const std::string& crab = "") {
        // The catchers attribute is written only when there is a crab, so that it never names an
        // object the scene lacks.
        play("scene-15", fmt::format(R"(
            <GameLabirinth progress="#PROGRESS" touchArea="#GROUND" avatar="#HERO" itemsContainer="#ITEMS" {}/>
            <object template="GROUND"/>
            <object name="PROGRESS" template="COUNTER-STARS"/>
            <object template="MAZE-ARROWS"/>
            <object name="ROUTE">
              <Route linesNames="1-2; 2-3; 2-4"/>
              <object name="1" position="-300 0"/><object name="2"/>
              <object name="3" position="300 0"/><object name="4" position="0 200"/>
            </object>
            <object name="ROAD">
              <Route linesNames="1-2; 2-3"/>
              <object name="1" position="-300 -200"/><object name="2" position="0 -200"/>
              <object name="3" position="300 -200"/>
            </object>
            <object name="ITEMS">{}</object>{}{})",
                                     crab.empty() ? "" : "catchers='#CRAB'", items,
                                     walker("HERO", WEST + Vec2(30, 30), 300), crab));
    }

    void walk(Vec2 tapped) {
        finger.tap(tapped);
        // At speed 300 the 300 units to the next junction of the row take 1 s, and the rest is a
        // margin. The 200 units to the north take less.
        runFor(1.1);
    }
    void press(std::string_view arrow) {
        click(*find("MAZE-ARROWS")->find(arrow));
        runFor(1.1);
    }
    static Vec2 hero() { return find("HERO")->xy(); }
    static Vec2 crab() { return find("CRAB")->xy(); }
    static int count() { return find("PROGRESS")->get<ProgressBar>()->GetCount(); }

    // No path comes near this item, so a test that uses it cannot end in a win while the hero is
    // still walking.
    const std::string outOfReach = "<object position='0 900'/>";
};

TEST_F(GameLabirinthTest, TapsLeadOneJunctionAtATimeAndItemsAreTakenInPassing) {
    begin(
        R"(<object name="plain" position="-150 40"/><object name="coin" template="MAZE-PRIZE" position="0 200"/>
             <object position="10 200"/>)");
    // He was placed at (-270, 30), so this shows that the start is moved onto the nearest
    // junction.
    EXPECT_EQ(hero(), WEST);
    finger.tap(EAST);
    // After 0.7 s he has gone 210 of the 300 units, so the next tap reaches him between two
    // junctions.
    runFor(0.7);
    walk(NORTH);  // ignored on the way
    EXPECT_EQ(hero(), CENTRE);
    EXPECT_FALSE(find("plain")->activeSelf());
    EXPECT_EQ(count(), 1);

    // The tap lies off the path and short of the junction, yet leads north. Two items wait there,
    // which takes the count from 1 to 3.
    walk({60, 150});
    EXPECT_EQ(count(), 3);
    EXPECT_TRUE(find("coin")->activeSelf());
    // A prize with a template stays in the scene and loses only its inner picture, whereas the
    // plain item is switched off as a whole.
    EXPECT_FALSE(find("coin")->find("prize")->activeSelf());
    EXPECT_EQ(result(), won(3));
}

TEST_F(GameLabirinthTest, TheClockRatesAndEndsTheWalk) {
    begin("<object/>");
    runFor(Game::GetCurrLevel()->timeGold);
    walk(CENTRE);
    EXPECT_EQ(result(), won(2));

    begin("<object/>");
    EXPECT_EQ(result(Game::GetCurrLevel()->timeCooper + 5), FAILED);
}

TEST_F(GameLabirinthTest, ArrowsLeadOnlyAlongPathsAndShowTheCharacterOfThatWay) {
    begin(outOfReach);
    struct Step {
        const char* arrow;
        Vec2 end;
        std::string shown;
    };
    for (const Step& step :
         {Step{"up", WEST, "down"}, Step{"right", CENTRE, "right"}, Step{"up", NORTH, "up"},
          Step{"down", CENTRE, "down"}, Step{"left", WEST, "left"}}) {
        press(step.arrow);
        EXPECT_EQ(hero(), step.end) << step.arrow;
        for (const Ref<Object>& character : find("HERO")->children())
            EXPECT_EQ(character->activeSelf(), character->name == step.shown) << step.arrow;
    }
}

TEST_F(GameLabirinthTest, ACatcherTurnsBackOnlyAtADeadEnd) {
    begin(outOfReach, walker("CRAB", {300, -200}, 600, "ROAD"));
    std::vector<float> stops;
    // Each arrival is recorded as it happens. At speed 600 a leg takes 0.5 s, so twelve stops need
    // about 6 of the 10 s allowed.
    find("CRAB")->get<GameLabirinth_Avatar>()->onGoToComplete.subscribe(
        game(), [&](GameLabirinth_Avatar&) { stops.push_back(crab().x); });
    runUntil([&] { return stops.size() == 12; }, 10);
    // In the middle the crab goes straight on, since turning there would repeat an end, as in 0,
    // 300, 0, 300.
    EXPECT_THAT(stops, testing::ElementsAre(0, -300, 0, 300, 0, -300, 0, 300, 0, -300, 0, 300));
}

TEST_F(GameLabirinthTest, MeetingACatcherFailsUnlessTheLastItemIsTakenInThatFrame) {
    begin(outOfReach, walker("CRAB", EAST, 600));
    // The hero stays at the west end. The crab may try the north branch first, so the wait is far
    // longer than the direct way of 1 s.
    EXPECT_EQ(result(40), FAILED);
    EXPECT_NEAR(distance(crab(), hero()), 35, 6);

    // Item, hero and crab share one spot from the start, so the win and the catch fall due
    // together and the win must come first. Speed 1 keeps the crab practically in place.
    begin("<object position='-300 0'/>", walker("CRAB", WEST, 1));
    EXPECT_EQ(result(), won(3));
}

TEST_F(GameLabirinthTest, NobodyWalksDuringAPause) {
    begin("<object position='-100 0'/>", walker("CRAB", {300, -200}, 100, "ROAD"));
    finger.tap(EAST);
    click(inInterface("pause"));
    // The positions are read only after two frames, so that the pause has taken hold before they
    // are compared.
    runFrames(2);
    const Vec2 heroBefore = hero(), crabBefore = crab();
    runFor(3);
    EXPECT_EQ(hero(), heroBefore);
    EXPECT_EQ(crab(), crabBefore);

    answer(*MenuPause::Instance(), "cancel");
    // The tap from before the pause is still being followed: the item at -100 lies on the way to
    // the centre, so no new tap is needed to win.
    EXPECT_EQ(result(), won(3));
    EXPECT_LT(crab().x, crabBefore.x);
}

}  // namespace
