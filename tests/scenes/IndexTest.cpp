/*
 * Checks the index screen, where levels are chosen from a row of cells that scrolls sideways. The
 * tests first set the account with win(), then show the screen and read what it offers: bright
 * cells may be opened, and a pulsing one is the suggestion for what to play next. Clicks and drags
 * follow, and destination() tells which message, if any, they led to. The panels for quitting and
 * for the bonus levels are opened from here too.
 */
#include "platform/device/Screen.h"
#include "platform/ui/Image.h"
#include "scenes/GameIndexUI.h"
#include "scenes/IndexCell.h"
#include "scenes/MenuBonus.h"
#include "scenes/ScreenTest.h"

namespace {

using testing::ElementsAre;

class IndexTest : public ScreenTest {
protected:
    // Looked up afresh at each call, because showing the index again replaces the cells. Level
    // numbers start at 1 and positions in the list at 0.
    static std::vector<Ref<IndexCell>> cells() { return game().object().getAllBelow<IndexCell>(); }
    static Object& cell(int number) { return cells().at(number - 1)->object(); }

    /// The numbers of the cells of which it holds.
    static std::vector<int> numbersWhere(const std::function<bool(IndexCell&)>& holds) {
        std::vector<int> numbers;
        for (const Ref<IndexCell>& each : cells()) {
            if (holds(*each)) numbers.push_back(std::stoi(each->textIndex->text));
        }
        return numbers;
    }
    static std::vector<int> bright() {
        return numbersWhere([](IndexCell& each) { return each.pic->color.a == 1; });
    }
    static std::vector<int> pulsing() {
        // The pulse starts from the normal size, so it needs a moment before the scale is above 1.
        runFor(0.1);
        return numbersWhere([](IndexCell& each) { return each.object().localScale().x > 1; });
    }
    // Zero means that the cell is in the middle of the screen; to the right of it the value is
    // positive.
    static float offCentre(int number) { return cell(number).xy().x - screen().size().x / 2; }
};

TEST_F(IndexTest, ANewSaveOffersOnlyTheFirstLevel) {
    show("index");
    ASSERT_EQ(cells().size(), 32u);
    EXPECT_THAT(bright(), ElementsAre(1));
    EXPECT_THAT(pulsing(), ElementsAre(1));
    EXPECT_EQ(cells().back()->pic->picture, findAsset<Picture>("levels/pic-32"));

    // A cell that is not yet open takes the click without any message.
    click(cell(2));
    EXPECT_EQ(destination(), "");
    click(cell(1));
    EXPECT_EQ(destination(), "MESSAGE_OPEN_GAME:scene-01");
}

TEST_F(IndexTest, AGapInTheStarsIsWhatComesNext) {
    // Level 1 gets 2 stars and level 3 is won, while level 2 is left out. Level 4 opens because 3
    // was won, yet the cell that pulses is 2, the first one without stars.
    win(1, 1, 2);
    win(3, 3);
    show("index");
    EXPECT_THAT(bright(), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(pulsing(), ElementsAre(2));
    const IndexCell& first = *cells().front();
    // Counting from 0, these are the second and the third star, so a full one followed by an empty
    // one means 2 stars.
    EXPECT_EQ(first.starsImages[1]->picture, first.spriteStarFull);
    EXPECT_EQ(first.starsImages[2]->picture, first.spriteStarEmpty);
}

TEST_F(IndexTest, OpensOnTheNextLevelOrElseOnTheLastOneOpened) {
    win(1, 5);
    show("index");
    EXPECT_NEAR(offCentre(6), 0, 1);

    // With all 32 levels won there is no next one, so the screen falls back on the level set as
    // current.
    win(6, 32);
    Game::SetCurrLevel(LEVELS::GetLevel("scene-20"));
    show("index");
    EXPECT_THAT(pulsing(), ElementsAre(20));
    EXPECT_NEAR(offCentre(20), 0, 1);
}

TEST_F(IndexTest, ScrollsByFingerAndByMouseWithoutOpeningALevel) {
    win(1, 12);
    show("index");
    finger.drag({0, 100}, {300, 100});
    // Level 13 comes next after 12 wins and starts in the middle, so a drag of 300 to the right
    // leaves it at 300.
    EXPECT_NEAR(offCentre(13), 300, 1);
    runFor(0.5);
    finger.lift();

    input().mouseMove(cell(13).xy());
    input().mouseDown();
    runFrames();
    input().mouseMove(cell(13).xy() - Vec2(500, 0));
    // The pointer rests before it is released, so that the row is judged at a standstill: 300 less
    // 500 is -200.
    runFor(0.5);
    input().mouseUp();
    runFrames(2);
    EXPECT_NEAR(offCentre(13), -200, 5);
    // Both drags began on or moved across cells, and neither may count as a click on one.
    EXPECT_EQ(destination(), "");
}

TEST_F(IndexTest, AsTheFirstSceneItCanGiveWayToItselfWhereverTheCurtainIs) {
    // The moments range from the very start of the curtain's movement to well after it.
    for (const double shownFor : {0.0, 0.25, 0.5, 1.0}) {
        SCOPED_TRACE(shownFor);
        restart();
        open("index");
        runFor(shownFor);
        const Ref<Game> first = Game::currGame();
        first->OnMainMenu();
        ASSERT_TRUE(runUntil([&] { return !first && Game::currGame(); }, 1));
        // Looks 0.4 and then 0.6 seconds after the change, one on either side of the moment when
        // the curtain is gone.
        runFor(0.4);
        EXPECT_FALSE(game().isStarted()) << "it waits for the curtain";
        runFor(0.2);
        EXPECT_TRUE(game().isStarted());
        EXPECT_EQ(scene().findAllWithTag("MainCamera").size(), 1u);
        click(cell(1));
        EXPECT_EQ(destination(), "MESSAGE_OPEN_GAME:scene-01");
        EXPECT_TRUE(waitFor(*MenuGameStart::Instance()));
    }
}

TEST_F(IndexTest, EachEscapeOpensOrClosesOnePanel) {
    show("index");
    pressKey(Key::Escape);
    ASSERT_TRUE(waitFor(*MenuExit::Instance()));
    pressKey(Key::Escape);
    runFor(1);
    EXPECT_FALSE(MenuUI::anyShowing());

    click(*find("bonus"));
    ASSERT_TRUE(waitFor(*MenuBonus::Instance()));
    pressKey(Key::Escape);
    runFor(1);
    EXPECT_FALSE(MenuUI::anyShowing());

    click(*find("others"));
    pressKey(Key::Escape);
    // Escape comes after the scene has begun to leave, so it must neither open the quit panel nor
    // change the destination.
    EXPECT_EQ(destination(), "MESSAGE_OTHER_APPS");
    EXPECT_FALSE(MenuUI::anyShowing());
}

TEST_F(IndexTest, TheBonusPanelShowsWhatWasWonSinceTheStart) {
    show("index");
    const Object& second = inInterface("bonus-2");
    click(*find("bonus"));
    // The locked level closes the panel but opens nothing, which the empty destination confirms.
    answer(*MenuBonus::Instance(), "bonus-2");
    EXPECT_TRUE(second.find("locked")->activeSelf());
    EXPECT_EQ(destination(), "");

    // The account changes while the index stays open, so the panel has to read the stars again
    // each time it is shown.
    ACCOUNT::AddResults("bonus-1", 2);
    click(*find("bonus"));
    ASSERT_TRUE(waitFor(*MenuBonus::Instance()));
    EXPECT_FALSE(second.find("locked")->activeSelf());
    EXPECT_TRUE(inInterface("bonus-1").find("star-2")->active());
    EXPECT_FALSE(inInterface("bonus-1").find("star-3")->active());
    click(second);
    EXPECT_EQ(destination(), "MESSAGE_OPEN_GAME:bonus-2");
}

}  // namespace
