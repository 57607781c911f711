#pragma once

#include <vector>

/// A shuffle bag: yields every whole number of a range once, in random order, and then starts over.
class Randomizer {
public:
    /// From 0 up to but not including `count`.
    explicit Randomizer(int count = 0) : Randomizer(0, count) {}
    /// From `minValue` up to but not including `maxValue`. An empty range yields only 0.
    Randomizer(int minValue, int maxValue);

    /// Puts every value back.
    void Reset();
    int GetRandom();

    /// Uses the bag for the positions of `items`, and gives the next of them; an empty item if there are
    /// none.
    template <class Item>
    Item pick(const std::vector<Item>& items) {
        const int count = static_cast<int>(items.size());
        if (minValue != 0 || maxValue != count) *this = Randomizer(count);
        return count > 0 ? items[GetRandom()] : Item();
    }

private:
    std::vector<int> array;  ///< the values not yet drawn
    int minValue;
    int maxValue;
};
