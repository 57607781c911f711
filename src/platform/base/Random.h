#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

/// Random numbers that are the same for a seed on every machine. The game's own are `dice()`.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    /// A whole number from `min` up to but not including `max`; `min` when that range is empty.
    int below(int min, int max);
    /// A number from `a` to `b`, both ends possible, in either order.
    float between(float a, float b);
    /// 1 or -1.
    float sign() { return below(0, 2) == 0 ? 1 : -1; }

    /// One of the items, of which there must be some.
    template <class Items>
    decltype(auto) pick(Items& items) {
        return items.at(below(0, static_cast<int>(std::size(items))));
    }

    template <class Items>
    void shuffle(Items& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) {
            std::swap(items[i], items[below(0, i + 1)]);
        }
    }

private:
    uint32_t next();

    uint64_t state;
};
