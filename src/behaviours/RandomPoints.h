#pragma once

#include "platform/Engine.h"
#include "platform/base/Math.h"

/// Any point of the rectangle with these corners, at depth 0.
inline Vec3 randomPointBetween(Vec2 a, Vec2 b) {
    return {dice().between(a.x, b.x), dice().between(a.y, b.y), 0};
}

/// Any point at most that far from the origin, in x and in y.
inline Vec3 randomPointWithin(Vec2 reach) {
    return randomPointBetween(-reach, reach);
}
