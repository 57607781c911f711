/*
 * Draws by removing a random element from the bag of remaining values. `Reset` never leaves the
 * bag empty, so `GetRandom` has something to draw on every call.
 */
#include "core/Randomizer.h"

#include "platform/Engine.h"

Randomizer::Randomizer(int minValue, int maxValue) : minValue(minValue), maxValue(maxValue) {
    Reset();
}

void Randomizer::Reset() {
    array.clear();
    for (int value = minValue; value < maxValue; ++value) array.push_back(value);
    if (array.empty()) array.push_back(0);
}

int Randomizer::GetRandom() {
    const auto drawn = array.begin() + dice().below(0, static_cast<int>(array.size()));
    const int value = *drawn;
    array.erase(drawn);
    // Refilled on the last draw, so the value that ends one round can also begin the next.
    if (array.empty()) Reset();
    return value;
}
