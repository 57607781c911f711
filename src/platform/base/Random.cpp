#include "platform/base/Random.h"

#include <cmath>

int Random::below(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>((next() * count) >> 32));
}

float Random::between(float a, float b) {
    return std::lerp(a, b, static_cast<float>(next() / double{UINT32_MAX}));
}

// A counter with a large odd step, its bits stirred by two multiplications.
uint32_t Random::next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((bits ^ (bits >> 31)) >> 32);
}
