#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <deque>
#include <ranges>

/// What an entry of `Entries` has: an `id` that the list gives it, and `live()`, which is false once its
/// owner is gone or it has ended.
template <class Entry>
concept OwnedEntry = requires(Entry entry, const Entry& readOnly) {
    { entry.id } -> std::same_as<uint64_t&>;
    { readOnly.live() } -> std::same_as<bool>;
};

/// Takes no notice of an entry that leaves.
template <class Entry>
struct IgnoreDropped {
    void operator()(const Entry&) const {}
};

/// The things under way that belong to an owner and end with it: timed waits, tweens, requests, videos and
/// subscriptions all keep theirs here, by the same rules.
/// - Ids only grow, from 1, so an entry is found by its id without a linear search, and 0 finds none.
/// - A walk visits the entries that there were when it began, oldest first, and skips those that are not
///   live when their turn comes. What it calls may add entries, end any, and walk again.
/// - Entries that are not live leave after the outermost walk, and as new ones come when they would take
///   up more room than about as many again as the live ones, but never while a walk is under way. Until
///   then `find`, `live` and the walks pass over them. `Dropped` is told of each as it leaves.
template <OwnedEntry Item, class Dropped = IgnoreDropped<Item>>
class Entries {
public:
    explicit Entries(Dropped dropped = {}) : dropped(std::move(dropped)) {}

    /// Gives `item` the next id. A walk under way doesn't visit it.
    Item& add(Item item) {
        if (items.size() >= purgeAt) purge();
        item.id = ++lastId;
        items.push_back(std::move(item));
        return items.back();
    }

    /// The live entry with that id, or null.
    Item* find(uint64_t id) {
        const auto found = std::ranges::lower_bound(items, id, {}, &Item::id);
        return found != items.end() && found->id == id && found->live() ? &*found : nullptr;
    }

    /// Calls `visit` with each live entry that there is now.
    template <class Visit>
    void walk(Visit&& visit) {
        {
            const Depth nested(depth);
            // By index: adding moves no entry, and nothing leaves while any walk is under way.
            for (size_t i = 0, count = items.size(); i < count; ++i) {
                if (items[i].live()) visit(items[i]);
            }
        }
        purge();
    }

    /// The live entries, oldest first, to read.
    auto live() const {
        return items | std::views::filter([](const Item& item) { return item.live(); });
    }

    /// The entries kept, with those that have not left yet.
    size_t held() const { return items.size(); }

private:
    static constexpr size_t FEWEST_TO_PURGE = 16;

    /// Counts the walks under way, even when one ends in an exception.
    struct Depth {
        explicit Depth(int& depth) : depth(depth) { ++depth; }
        ~Depth() { --depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;

        int& depth;
    };

    void purge() {
        if (depth > 0) return;
        std::erase_if(items, [this](const Item& item) {
            if (item.live()) return false;
            dropped(item);
            return true;
        });
        // Doubling keeps an entry's share of the purging steady, however many there are.
        purgeAt = std::max(FEWEST_TO_PURGE, 2 * items.size());
    }

    std::deque<Item> items;  ///< by id; adding moves none of the others
    Dropped dropped;
    size_t purgeAt = FEWEST_TO_PURGE;
    uint64_t lastId = 0;
    int depth = 0;
};
