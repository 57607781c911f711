/*
 * Exercises a list whose entries may be added, ended and looked up while it is being walked.
 * Ending an entry hides it at once, but it is removed later, when no walk is running, and is then
 * handed to the drop function. The fixture records visited and dropped names, so the tests can
 * compare both orders. Ids are given in rising order and are not used again.
 */
#include "platform/base/Entries.h"

#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

// An entry brings an id, where 0 asks the list for the next number, and live(), which the list
// consults. Setting ended is how the tests end one.
struct Item {
    uint64_t id = 0;
    std::string name;
    bool ended = false;

    bool live() const { return !ended; }
};

class EntriesTest : public testing::Test {
protected:
    EntriesTest() {
        // The entries get the ids 1, 2 and 3, on which the tests rely.
        for (const char* name : {"a", "b", "c"}) list.add({.name = name});
    }

    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const Item& item : list.live()) all.push_back(item.name);
        return all;
    }

    // Declared before the list, so that both exist for as long as its drop function can be called.
    std::vector<std::string> visited;
    std::vector<std::string> dropped;
    Entries<Item, std::function<void(const Item&)>> list{
        [this](const Item& item) { dropped.push_back(item.name); }};
};

TEST_F(EntriesTest, AWalkSeesWhatWasThereAtItsBeginningAndIsStillLiveUntilItStopsAndNestedWalksPurgeNothing) {
    list.walk([&](Item& item) {
        visited.push_back(item.name);
        if (item.name != "a") return;
        list.add({.name = "late"});
        list.find(3)->ended = true;
        // This walk begins after "late" was added and "c" ended, so it sees a, b and late. The
        // outer one began earlier and must not visit late.
        list.walk([&](Item& inner) {
            visited.push_back("inner " + inner.name);
            inner.ended = inner.name == "b";
        });
        // Both ended entries are still there for the outer walk to pass over.
        EXPECT_EQ(list.find(2), nullptr);
        // The reference must survive the additions and the nested walk.
        EXPECT_EQ(item.name, "a");
        EXPECT_TRUE(dropped.empty());
    });

    EXPECT_THAT(visited, ElementsAre("a", "inner a", "inner b", "inner late"));
    // List order, although "c" was ended before "b".
    EXPECT_THAT(dropped, ElementsAre("b", "c"));
    EXPECT_THAT(names(), ElementsAre("a", "late"));

    visited.clear();
    list.walk([&](const Item& item) {
        visited.push_back(item.name);
        return false;
    });
    EXPECT_THAT(visited, ElementsAre("a"));
}

TEST_F(EntriesTest, FindsOnlyLiveEntriesByIdsThatOnlyGrow) {
    list.find(2)->ended = true;
    // An empty walk is enough to remove the ended entry; its id 2 is still not given again.
    list.walk([](Item&) {});
    EXPECT_EQ(list.add({.name = "d"}).id, 4u);
    for (const auto& [id, name] :
         std::vector<std::pair<uint64_t, const char*>>{{1, "a"}, {3, "c"}, {4, "d"}}) {
        ASSERT_NE(list.find(id), nullptr) << id;
        EXPECT_EQ(list.find(id)->name, name);
    }
    // 0 is no entry's id, 2 has been removed and 5 is not given yet.
    for (const uint64_t none : {0, 2, 5}) EXPECT_EQ(list.find(none), nullptr) << none;

    list.find(4)->ended = true;
    EXPECT_EQ(list.find(4), nullptr);
    EXPECT_THAT(names(), ElementsAre("a", "c"));

    // One that comes from another list keeps its id, which must be larger than all here.
    EXPECT_EQ(list.add({.id = 10, .name = "moved"}).id, 10u);
    EXPECT_THROW(list.add({.id = 9}), std::logic_error);
    EXPECT_EQ(list.add({.name = "e"}).id, 11u);
    EXPECT_EQ(list.find(10)->name, "moved");
}

TEST_F(EntriesTest, TakesTheOldestLiveEntryOutAndAWalkMayVisitNewcomers) {
    list.find(1)->ended = true;
    const std::optional<Item> first = list.takeFirst();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, 2u);
    EXPECT_THAT(dropped, ElementsAre("a"));
    // Nothing may be taken out during a walk, though "c" is live.
    list.walk([&](Item&) { EXPECT_FALSE(list.takeFirst()); });

    list.walk<Newcomers::Visited>([&](const Item& item) {
        visited.push_back(item.name);
        // Without this condition each newcomer would add another and the walk would not end.
        if (item.name == "c") list.add({.name = "late"});
    });
    EXPECT_THAT(visited, ElementsAre("c", "late"));
    EXPECT_EQ(list.takeFirst()->name, "c");
    EXPECT_EQ(list.takeFirst()->name, "late");
    EXPECT_FALSE(list.takeFirst());
}

TEST_F(EntriesTest, EndedEntriesLeaveAsNewOnesComeButNeverDuringAWalkEvenOneThatThrew) {
    const auto addEnded = [&](int count) {
        for (int i = 0; i < count; ++i) list.add({.name = "ended"}).ended = true;
    };
    list.walk([&](const Item& item) {
        if (item.name == "a") addEnded(100);
    });
    EXPECT_EQ(dropped.size(), 100u);
    EXPECT_THROW(list.walk([&](Item&) {
        addEnded(100);
        throw std::runtime_error("broken");
    }),
                 std::runtime_error);
    // The three live entries and the 100 ended ones: a walk that throws removes nothing.
    EXPECT_EQ(list.held().size(), 103u);

    // Additions remove ended entries again, so the walk that threw no longer counts as running.
    addEnded(1000);
    EXPECT_LE(list.held().size(), 32u);
    EXPECT_THAT(names(), ElementsAre("a", "b", "c"));
    // 3 + 100 + 100 + 1000 ids are used up.
    EXPECT_EQ(list.add({.name = "d"}).id, 1204u);
}

}  // namespace
