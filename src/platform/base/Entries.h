#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <deque>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <type_traits>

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

/// Whether a walk also visits the entries that are added while it is under way.
enum class Newcomers { Skipped, Visited };

/// The things under way that belong to an owner and end with it: timed waits, tweens, requests, videos and
/// subscriptions all keep theirs here, by the same rules.
/// - Ids only grow, from 1, so an entry is found by its id without a linear search, and 0 finds none.
/// - A walk visits the entries that there were when it began, oldest first, and skips those that are not
///   live when their turn comes. What it calls may add entries, end any, and walk again. Only where a step
///   has always answered newcomers in the same round does its walk visit them too.
/// - Entries that are not live leave after the outermost walk, and as new ones come when they would take
///   up more room than about as many again as the live ones, but never while a walk is under way. Until
///   then `find`, `live` and the walks pass over them. `Dropped` is told of each as it leaves.
template <OwnedEntry Item, class Dropped = IgnoreDropped<Item>>
class Entries {
public:
    explicit Entries(Dropped dropped = {}) : dropped(std::move(dropped)) {}

    /// Gives `item` the next id, or keeps the one that it brings from another list, which must be larger
    /// than every id here. A walk under way visits it only if it visits newcomers.
    Item& add(Item item) {
        if (item.id == 0) {
            item.id = lastId + 1;
        } else if (item.id <= lastId) {
            throw std::logic_error("an entry came with an id that is not larger than the last");
        }
        lastId = item.id;
        if (items.size() >= purgeAt) purge();
        items.push_back(std::move(item));
        return items.back();
    }

    /// The live entry with that id, or null.
    Item* find(uint64_t id) {
        const auto found = std::ranges::lower_bound(items, id, {}, &Item::id);
        return found != items.end() && found->id == id && found->live() ? &*found : nullptr;
    }

    /// Calls `visit` with each live entry, until a `visit` that returns a `bool` returns false.
    template <Newcomers newcomers = Newcomers::Skipped, class Visit>
    void walk(Visit&& visit) {
        if (items.empty()) return;
        {
            const Depth nested(depth);
            // By index: adding moves no entry, and nothing leaves while any walk is under way.
            const size_t count = items.size();
            for (size_t i = 0; i < (newcomers == Newcomers::Visited ? items.size() : count); ++i) {
                if (!items[i].live()) continue;
                if constexpr (std::same_as<std::invoke_result_t<Visit&, Item&>, bool>) {
                    if (!visit(items[i])) break;
                } else {
                    visit(items[i]);
                }
            }
        }
        purge();
    }

    /// Takes the oldest live entry out, with its id, and lets those before it go. Not while a walk is under
    /// way; then there is none.
    std::optional<Item> takeFirst() {
        while (depth == 0 && !items.empty()) {
            std::optional<Item> first(std::move(items.front()));
            items.pop_front();
            if (first->live()) return first;
            dropped(*first);
        }
        return std::nullopt;
    }

    /// The live entries, oldest first, to read.
    auto live() const {
        return items | std::views::filter([](const Item& item) { return item.live(); });
    }

    /// All entries kept, with those that have not left yet.
    const std::deque<Item>& held() const { return items; }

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
