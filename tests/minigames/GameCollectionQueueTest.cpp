/*
 * Plays a game that asks for one kind of thing after another, to be dragged to a free target. The
 * fixture's scene holds two cups and a pot, with a target of the same name for each. Tests drop
 * things, then read the request, the messages and which targets are active. The last test runs the
 * shipped scene instead of the small one.
 */
#include "minigames/GameCollectionQueue.h"

#include "behaviours/Localized.h"
#include "platform/render/Renderer.h"
#include "sprites/ObjectText.h"
#include "support/LevelTest.h"

namespace {

using testing::ElementsAre;

// LEFT, MIDDLE and RIGHT are where the targets a, b and c lie in the scene of begin().
constexpr Vec2 LEFT{-300, 100}, MIDDLE{0, 100}, RIGHT{300, 100}, NOWHERE{0, -50};

class GameCollectionQueueTest : public LevelTest {
protected:
    /// Two cups and a pot, in that order.
    void begin(const std::string& fields = "") {
        play("scene-30", "<GameCollectionQueue onOkMessage='YES' onWrongMessage='NO' " + fields + R"(/>
            <object name="PROGRESS" template="COUNTER-STARS"/><object name="INFORMER"><ObjectText/></object>
            <object name="ITEMS" position="0 -200 10">
              <object name="a" picture="ui/frame" position="-200 0"><ObjectInfo type="cup" txt_rus="Чашка"/></object>
              <object name="b" picture="ui/frame"><ObjectInfo type="cup" txt_rus="Ещё чашка"/></object>
              <object name="c" picture="ui/frame" position="200 0"><ObjectInfo type="pot" txt_rus="Горшок"/></object>
            </object>
            <object name="TARGETS" position="0 100">
              <object name="a" position="-300 0"/><object name="b"/><object name="c" position="300 0"/>
            </object>)");
        runFrames(2);
    }

    // Looks below ITEMS because the targets carry the same names.
    static Object& thing(std::string_view name) { return *find("ITEMS")->child(name); }
    static bool isPutAway(std::string_view name) { return find("TARGETS")->child(name)->active(); }
    static const std::string& request() { return find("INFORMER")->get<ObjectText>()->textRus; }

    void drop(std::string_view name, Vec2 at) {
        finger.drag(thing(name).xy(), at);
        finger.lift();
        runFor(0.4);
    }
};

TEST_F(GameCollectionQueueTest, AnyThingOfTheKindAskedForIsTakenAtAnyFreeTarget) {
    begin("random='false'");
    // A cup is asked for, so the pot is refused even at a free target.
    drop("c", RIGHT);
    drop("b", NOWHERE);
    EXPECT_THAT(thing("b").position(), IsNear(0, -200, 10));

    drop("b", LEFT);
    // The thing was dropped at the target a, but it appears at its own place b. That is why MIDDLE
    // is taken and LEFT is still free in the next two drops.
    EXPECT_TRUE(isPutAway("b"));
    EXPECT_FALSE(isPutAway("a"));
    drop("a", MIDDLE);  // no longer free
    drop("a", LEFT);
    drop("c", RIGHT);
    // Six drops give five messages: the last one wins the game and adds no YES.
    EXPECT_THAT(messages, ElementsAre("NO", "NO", "YES", "NO", "YES"));
    EXPECT_EQ(result(), won(3));
}

TEST_F(GameCollectionQueueTest, ANewKindComesBeforeARepeatAndItsWordsWaitForThePraiseToEnd) {
    begin("onOkAudios='sounds/scene30-text-win'");
    EXPECT_EQ(request(), "Чашка");

    drop("a", LEFT);
    // While the praise is heard, the request shows dots in place of the next words.
    EXPECT_EQ(request(), "...");
    // The pot is asked for next although the second cup stands before it among the items.
    EXPECT_TRUE(runUntil([] { return request() == "Горшок"; }));
}

TEST_F(GameCollectionQueueTest, APauseInTheMiddleOfADragLocksNothing) {
    begin();
    // The drag is left open when the pause begins, and the lift comes while the menu is up. If the
    // pot stayed held, the drop of a below would not be taken.
    finger.drag(thing("c").xy(), NOWHERE);
    click(inInterface("pause"));
    finger.lift();
    answer(*MenuPause::Instance(), "cancel");
    runFor(0.4);
    drop("a", LEFT);
    EXPECT_TRUE(isPutAway("a"));
}

TEST_F(GameCollectionQueueTest, IsRatedByTime) {
    begin();
    drop("a", LEFT);
    drop("c", RIGHT);
    // Uses up the gold time before the last thing is put away, so two stars remain.
    runFor(Game::GetCurrLevel()->timeGold);
    drop("b", MIDDLE);
    EXPECT_EQ(result(), won(2));
}

TEST_F(GameCollectionQueueTest, TheGalleyShowsThePictureOfEachThingAsItIsAskedFor) {
    play("scene-30");
    const auto shownRequests = [] {
        std::vector<std::string> shown;
        for (const Ref<Object>& each : find("REQUESTS")->children()) {
            // A request counts as shown when the picture of its thing is enabled, whatever the
            // state of the object around it.
            if (each->find("thing")->get<Renderer>()->enabled()) shown.push_back(each->name);
        }
        return shown;
    };
    // Relies on the galley being asked for in the order of its items. Another order would make the
    // wait below run out.
    for (const Ref<Object>& item : find("ITEMS")->children()) {
        const ObjectInfo& asked = *item->get<ObjectInfo>();
        ASSERT_TRUE(runUntil([&] { return request() == asked.getText(); }))
            << "the queue has changed its order";
        EXPECT_THAT(shownRequests(), ElementsAre(asked.type));
        // Takes each thing to the target that bears its name.
        drop(item->name, find("TARGETS")->child(item->name)->xy());
    }
    EXPECT_EQ(result(), won(3));
    EXPECT_THAT(shownRequests(), testing::IsEmpty());
}

}  // namespace
