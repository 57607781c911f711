/*
 * Runs small scenes and checks which life steps their components take, in what order, and what is
 * left after throws and deletions. Witness writes its steps into a Journal kept in the engine's
 * state, and takeJournal hands that over and empties it, so an expectation covers what happened
 * since the last take. Create, enable, disable and destroy are noted during the call that causes
 * them, while start and frame wait for a frame to run. DeletionTest repeats one scene for pairs of
 * a walk and a victim deleted during it.
 */
#include <fmt/core.h>

#include "platform/content/Fields.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

/// Notes each step of its life, and does in it what the test asks.
class Witness final : public Component {
public:
    std::function<void(std::string_view step)> act;

    void note(std::string_view step) {
        engine().state<Journal>().push_back(object().name + " " + std::string(step));
        // Nothing follows this call, as it may delete the very component whose step is running.
        if (act) act(step);
    }

private:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override { note("frame"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

/// Throws in the step that the scene names.
class Brittle final : public Component {
public:
    std::string breaksIn;

    void describe(Fields& fields) override { fields.add("breaksIn", breaksIn); }

private:
    void step(std::string_view name) const {
        if (name == breaksIn) throw std::runtime_error("broken in " + breaksIn);
    }
    void onLoad() override { step("load"); }
    void onCreate() override { step("create"); }
    void onEnable() override { step("enable"); }
    void onStart() override { step("start"); }
    void onFrame() override { step("frame"); }
};

class LifeTest : public EngineTest {
protected:
    LifeTest() {
        content().types.add<Witness>();
        content().types.add<Brittle>();
    }

    static Journal takeJournal() { return std::exchange(engine().state<Journal>(), {}); }
};

TEST_F(LifeTest, StepsRunInOrderWithChildrenBeforeParents) {
    const Ref<Object> parent = build(R"(
        <object name="parent"><Witness/>
          <object name="child"><Witness/></object>
          <object name="sleeper" active="false"><Witness/></object>
        </object>)");
    // The sleeper is missing: a component on an object that is inactive from the outset takes no
    // create until the object is first switched on.
    EXPECT_THAT(takeJournal(), ElementsAre("child create", "child enable", "parent create", "parent enable"));

    runFrames();
    EXPECT_THAT(takeJournal(), ElementsAre("child start", "parent start", "child frame", "parent frame"));

    parent->child("child")->setActive(false);
    parent->child("sleeper")->setActive(true);
    runFrames();
    // The sleeper began to run after the parent, so its frame step comes after the parent's,
    // although it is the parent's child.
    EXPECT_THAT(takeJournal(), ElementsAre("child disable", "sleeper create", "sleeper enable",
                                           "sleeper start", "parent frame", "sleeper frame"));

    parent->destroy();
    // The child was switched off above and has had its disable, so it takes destroy alone; the
    // sleeper still runs and takes both.
    EXPECT_THAT(takeJournal(), ElementsAre("child destroy", "sleeper disable", "sleeper destroy",
                                           "parent disable", "parent destroy"));
}

TEST_F(LifeTest, AComponentSwitchedOffBeforeItsStartStartsOnceWhenSwitchedOn) {
    Witness& witness = Object::create("late").add<Witness>();
    witness.setEnabled(false);
    runFrames(2);
    takeJournal();

    witness.setEnabled(true);
    witness.setEnabled(false);
    witness.setEnabled(true);
    runFrames();
    // Enable and disable answer each switch, but start waits for the frame and comes a single time
    // after three switches.
    EXPECT_THAT(takeJournal(),
                ElementsAre("late enable", "late disable", "late enable", "late start", "late frame"));
}

TEST_F(LifeTest, AHandleToSomethingDeletedIsFalseAndItsUseIsLoggedWhileTheFrameGoesOn) {
    const Ref<Object> gone = Object::create("gone");
    gone->destroy();
    runFrames();
    Object& level = Object::create("level");  // takes the slot that was freed
    EXPECT_FALSE(gone);

    Object::create("careless", level).add<Witness>().act = [&](std::string_view step) {
        // Using the dead handle ends this step with an error; the frame step of the next object
        // must still follow.
        if (step == "frame") gone->setActive(false);
    };
    Object::create("next", level).add<Witness>();
    runFrames();

    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr("level/careless"), HasSubstr("deleted Object"))));
    EXPECT_EQ(takeJournal().back(), "next frame");
}

TEST_F(LifeTest, AThrowFromAStepIsLoggedWithItsPathAndTheSceneGoesOn) {
    for (const std::string step : {"load", "create", "enable", "start", "frame"}) {
        // load gets through a first frame too: start and frame are in the journal below without a
        // call of runFrames.
        const Ref<Object> level = load(fmt::format(R"(<object name="level">
              <object name="brittle"><Brittle breaksIn="{}"/></object>
              <object name="sound"><Witness/></object>
            </object>)",
                                                   step));
        EXPECT_THAT(takeErrors(),
                    ElementsAre(AllOf(HasSubstr("level/brittle"), HasSubstr("broken in " + step))))
            << step;
        EXPECT_THAT(takeJournal(), ElementsAre("sound create", "sound enable", "sound start", "sound frame"))
            << step;
        level->destroy();
        // Throws away the disable and destroy notes, which would otherwise open the next round's
        // journal.
        takeJournal();
    }
}

TEST_F(LifeTest, WhatADestroyStepAddsToItsObjectGoesWithIt) {
    Object& dying = Object::create("dying");
    Ref<Object> orphan;
    dying.add<Witness>().act = [&](std::string_view step) {
        if (step == "destroy") orphan = Object::create("orphan", dying);
    };
    dying.destroy();
    runFrames();
    EXPECT_FALSE(orphan);
    EXPECT_EQ(scene().top().childCount(), 0);
}

TEST_F(LifeTest, ATreePutTogetherOutsideComesToLifeWholeAndCanBeTakenOutAgain) {
    Object& holder = Object::createLoose("holder");
    Object& parent = Object::createLoose("parent");
    parent.attachBelow(holder);
    parent.add<Witness>();
    Object& child = Object::createLoose("child");
    child.setLocalPosition({5, 0, 0});
    child.attachBelow(parent);
    Journal seenFromChild;
    child.add<Witness>().act = [&](std::string_view step) {
        // Create runs for the child before the parent, yet the parent can be found: the whole tree
        // is in the scene before the first step runs.
        if (step == "create") seenFromChild.push_back(scene().find("parent") ? "parent found" : "no parent");
    };
    Object& level = Object::create("level");
    level.setLocalPosition({0, 100, 0});
    EXPECT_THAT(takeJournal(), IsEmpty());
    EXPECT_FALSE(scene().find("child"));

    holder.moveChildrenTo(level);
    EXPECT_THAT(takeJournal(), ElementsAre("child create", "child enable", "parent create", "parent enable"));
    EXPECT_THAT(seenFromChild, ElementsAre("parent found"));
    EXPECT_EQ(parent.parent().get(), &level);
    EXPECT_EQ(child.position(), Vec3(5, 100, 0));

    // Both calls are refused and leave the tree as it was: the child lies below level itself, and
    // a loose object may not be hung below the parent while that is active.
    level.moveChildrenTo(child);
    Object::createLoose("late").attachBelow(parent);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("below itself"), HasSubstr("only below an inactive")));
    EXPECT_EQ(parent.parent().get(), &level);
    EXPECT_EQ(parent.childCount(), 1);

    // Taking out disables but does not destroy, and local placements stay: without level's 100 in
    // y the child is back at (5, 0, 0).
    parent.detach();
    EXPECT_THAT(takeJournal(), ElementsAre("child disable", "parent disable"));
    EXPECT_FALSE(scene().find("parent"));
    EXPECT_EQ(child.position(), Vec3(5, 0, 0));
    EXPECT_EQ(level.childCount(), 0);
}

TEST_F(LifeTest, WaitsEndOnTimeAndGoWithTheirOwner) {
    Object& object = Object::create("waiter");
    Witness& waiter = object.add<Witness>();
    Journal ended;
    const auto mark = [&](const char* name) { return [&ended, name] { ended.emplace_back(name); }; };

    waiter.after(0.5f, mark("half"));
    waiter.after(-1, [&] { waiter.after(0, mark("chained")); });
    waiter.when([] { return now() > 0.2; }, mark("condition"));
    waiter.after(0.1f, mark("cancelled")).cancel();
    runFrames();
    EXPECT_THAT(ended, IsEmpty());
    // Frames last a sixtieth of a second: 1 + 28 make 29, just short of the 30 that half a second
    // takes, but well past 0.2 for the condition and past 0.1 for the cancelled wait, which must
    // not show up.
    runFrames(28);
    EXPECT_THAT(ended, ElementsAre("chained", "condition"));
    runFrames();
    EXPECT_EQ(std::exchange(ended, {}).back(), "half");

    const Wait stopped = waiter.after(0.1f, mark("deactivated"));
    EXPECT_TRUE(stopped.pending());
    // Switching off drops the wait for good; switching on again does not revive it.
    object.setActive(false);
    object.setActive(true);
    EXPECT_FALSE(stopped.pending());
    waiter.after(0.1f, mark("deleted"));
    object.destroy();
    runFor(1);
    EXPECT_THAT(ended, IsEmpty());
}

TEST_F(LifeTest, AnEventThatIsNeverRaisedForgetsItsDeletedSubscribers) {
    Event<> event;
    int told = 0;
    std::vector<Ref<Object>> stayers;
    for (int i = 0; i < 100; ++i) {
        stayers.push_back(Object::create("stayer"));
        event.subscribe(*stayers.back(), [&] { ++told; });
    }
    for (int scene = 0; scene < 500; ++scene) {
        for (int i = 0; i < 20; ++i) {
            Object& passer = Object::create("passer");
            event.subscribe(passer, [&] { told += 1000; });
            // Half of the passers unsubscribe and half are just deleted. Without any clearing, 500
            // * 10 = 5000 dead entries would pile up beside the 100 stayers.
            if (i % 2 == 0) event.unsubscribe(passer);
            passer.destroy();
        }
        runFrames();
    }
    EXPECT_LT(event.held(), 300u);
    event.raise();
    // One for each stayer; a single deleted passer still being told would add 1000.
    EXPECT_EQ(told, 100);
}

/// In the middle of a walk, `b` deletes something. Nothing deleted takes another step, and all else still
/// does.
class DeletionTest : public LifeTest,
                     public testing::WithParamInterface<std::tuple<std::string, std::string>> {};

TEST_P(DeletionTest, IsSafeInTheMiddleOfAWalk) {
    const auto [walk, victim] = GetParam();
    // Built inactive, so that the witnesses can be given their orders before even create has run.
    const Ref<Object> level = build(R"(
        <object name="level" active="false">
          <object name="parent">
            <object name="a"><Witness/></object>
            <object name="b"><Witness/></object>
            <object name="c"><Witness/></object>
          </object>
          <object name="d"><Witness/></object>
        </object>)");
    const Ref<Object> target = victim == "level" ? level : level->find(victim);
    // Includes inactive objects, as all are at this point, and yields a, b, c, d, which puts b at
    // index 1.
    const std::vector<Ref<Witness>> witnesses = level->getAllBelow<Witness>(Object::Search::All);
    std::string nameAfterwards;
    witnesses[1]->act = [&, walk = walk, &self = *witnesses[1]](std::string_view step) {
        if (step != walk || !target) return;
        // The victim may be b itself or something above it, so the running component must last
        // until its step returns: its name is read after the deletion.
        target->destroy();
        Object::create("newcomer").add<Witness>();
        nameAfterwards = self.object().name;
    };

    Event<> event;
    level->setActive(true);
    runFrames();
    for (const Ref<Witness>& each : witnesses) {
        if (!each) continue;
        // These waits end in the next runFrames, which is the "wait" walk; the event, the
        // broadcast and the disabling follow as walks of their own.
        each->after(0, [each] { each->note("wait"); });
        event.subscribe(*each, [each] { each->note("event"); });
    }
    runFrames();
    event.raise();
    if (level) level->tell<Witness>(Object::Reach::WholeTree, [](Witness& each) { each.note("broadcast"); });
    if (level) level->setActive(false);
    runFrames();

    EXPECT_FALSE(target);
    EXPECT_EQ(nameAfterwards, "b");
    const Journal journal = takeJournal();
    const auto happened = [&](const std::string& line) { return std::ranges::count(journal, line) > 0; };
    const bool lastIsSpared = victim != "level";
    const bool thirdIsSpared = victim == "a" || victim == "b";
    // Disable is the exception: what is running takes it on being deleted as well, so c and d note
    // it whether or not they are spared.
    EXPECT_EQ(happened("d " + walk), lastIsSpared || walk == "disable");
    EXPECT_EQ(happened("c " + walk), thirdIsSpared || walk == "disable");
    EXPECT_EQ(std::ranges::count(journal, "b destroy"), witnesses[1] ? 0 : 1);
}

// 8 walks by 5 victims make 40 tests, with names such as frame_parent.
INSTANTIATE_TEST_SUITE_P(Walks, DeletionTest,
                         testing::Combine(testing::Values("create", "enable", "start", "frame", "wait",
                                                          "event", "broadcast", "disable"),
                                          testing::Values("a", "b", "c", "parent", "level")),
                         [](const auto& test) {
                             return std::get<0>(test.param) + "_" + std::get<1>(test.param);
                         });

}  // namespace
