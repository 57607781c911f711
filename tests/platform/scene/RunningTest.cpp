/*
 * Checks the list of running components of a kind, which Running hands out as a walk, as the last
 * entry or by object. A component joins at the end when it begins to run and drops out when it is
 * switched off or deleted, so going off and on again moves it to the back. The later tests change
 * the list from inside a walk, through onVisit, and compare what the outer walk, a nested one and
 * a fresh one meet.
 */
#include "platform/scene/Running.h"

#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A kind that keeps a running list, and does in each visit of a walk what the test asks.
class Listed : public Component {
public:
    using RunningList = Running<Listed>;

    std::function<void()> onVisit;
};

/// Shares its base's list.
class Sublisted final : public Listed {};

std::vector<std::string> listed() {
    std::vector<std::string> names;
    for (const Listed& each : Running<Listed>::walk()) names.push_back(each.object().name);
    return names;
}

using RunningTest = EngineTest;

TEST_F(RunningTest, ListsWhatRunsInTheOrderInWhichItLastBeganToRun) {
    std::vector<Listed*> made;
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        made.push_back(&Object::create(name).add<Listed>());
    Object::create("g").add<Sublisted>();
    EXPECT_THAT(listed(), ElementsAre("a", "b", "c", "d", "e", "f", "g"));

    made[1]->setEnabled(false);
    made[1]->setEnabled(true);
    made[0]->object().setActive(false);
    made[2]->object().destroy();
    EXPECT_THAT(listed(), ElementsAre("d", "e", "f", "g", "b"));
    EXPECT_EQ(Running<Listed>::last(), made[1]);

    // Enough leaves in a row, with no walk between them, to close the holes on the way.
    for (Listed* each : {made[3], made[4], made[5], made[1]}) each->setEnabled(false);
    // Back from inactive, a joins behind g, the one entry left, and does not regain its old first
    // place.
    made[0]->object().setActive(true);
    EXPECT_THAT(listed(), ElementsAre("g", "a"));
    made[0]->object().destroy();
    EXPECT_THAT(listed(), ElementsAre("g"));
}

TEST_F(RunningTest, FindsOnlyTheRunningOnesOfAnObject) {
    Object& object = Object::create("both");
    Listed& first = object.add<Listed>();
    Sublisted& second = object.add<Sublisted>();
    const auto ofObject = [&] {
        std::vector<Listed*> found;
        Running<Listed>::forEachOn(object, [&](Listed& each) { found.push_back(&each); });
        return found;
    };
    EXPECT_THAT(ofObject(), ElementsAre(&first, &second));

    first.setEnabled(false);
    EXPECT_THAT(ofObject(), ElementsAre(&second));
    // firstOn passes over the switched-off first one and finds a Sublisted through the list of its
    // base.
    EXPECT_EQ(Running<Listed>::firstOn(object), &second);

    object.setActive(false);
    EXPECT_THAT(ofObject(), IsEmpty());
    EXPECT_EQ(Running<Listed>::firstOn(object), nullptr);
    EXPECT_TRUE(Running<Listed>::empty());
}

TEST_F(RunningTest, AWalkSurvivesWhatItsVisitsSwitchOnOffAndDelete) {
    Listed& a = Object::create("a").add<Listed>();
    Listed& b = Object::create("b").add<Listed>();
    Listed& c = Object::create("c").add<Listed>();
    Listed& d = Object::create("d").add<Listed>();
    std::vector<std::string> met, metWithin;
    b.onVisit = [&] {
        a.setEnabled(false);
        c.object().destroy();
        d.setEnabled(false);
        d.setEnabled(true);  // met once, at the end
        Object::create("new").add<Listed>();
        metWithin = listed();  // a walk within a walk leaves the holes for the outer one to step over
    };
    for (Listed& each : Running<Listed>::walk()) {
        met.push_back(each.object().name);
        // Takes the function out before calling it, so it runs once and is no longer held by the
        // component while it runs.
        if (each.onVisit) std::exchange(each.onVisit, nullptr)();
    }
    // c is deleted before its turn, d is met at its new place, and new joined before the walk
    // reached the end.
    EXPECT_THAT(met, ElementsAre("a", "b", "d", "new"));
    EXPECT_THAT(metWithin, ElementsAre("b", "d", "new"));
    EXPECT_THAT(listed(), ElementsAre("b", "d", "new"));

    a.setEnabled(true);
    EXPECT_THAT(listed(), ElementsAre("b", "d", "new", "a"));
}

TEST_F(RunningTest, AWalkMeetsEachOnceAlsoWhatEndsAndBeginsToRunAgainDuringIt) {
    Listed& a = Object::create("a").add<Listed>();
    Listed& b = Object::create("b").add<Listed>();
    Listed& c = Object::create("c").add<Listed>();
    const auto again = [](Listed& each) {
        each.setEnabled(false);
        each.setEnabled(true);
    };
    std::vector<std::string> met, metWithin;
    b.onVisit = [&] {
        // From a, b, c these switches lead to b, c, a, then c, a, b, and back to a, b, c, with
        // late behind. The nested walk then moves a again as it meets it, giving b, c, late, a,
        // and must not meet it a second time at the end.
        again(a);  // met before
        again(a);
        again(b);  // being met
        again(c);  // met later, at the end
        Listed& late = Object::create("late").add<Listed>();
        late.onVisit = [&late, again] { again(late); };
        bool first = true;
        for (Listed& each : Running<Listed>::walk()) {
            metWithin.push_back(each.object().name);
            if (&each == &a && std::exchange(first, false)) again(a);
        }
    };
    for (Listed& each : Running<Listed>::walk()) {
        met.push_back(each.object().name);
        if (each.onVisit) std::exchange(each.onVisit, nullptr)();
    }
    EXPECT_THAT(met, ElementsAre("a", "b", "c", "late"));
    EXPECT_THAT(metWithin, ElementsAre("a", "b", "c", "late"));
    // late moved behind a when the outer walk visited it.
    EXPECT_THAT(listed(), ElementsAre("b", "c", "a", "late"));
}

}  // namespace
