/*
 * Vector, angle and rotation helpers that answer input without a direction with a plain value,
 * such as zero or no rotation, instead of NaN. Both forms of `unit` share one threshold for that,
 * and `project`, `turnAbout` and `lookRotation` build on the exact zero it returns.
 */
#include "platform/base/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

}  // namespace

int roundToInt(double value) {
    return static_cast<int>(std::lrint(value));
}

float signOf(float value) {
    return value >= 0 ? 1 : -1;
}

float divideOr(float a, float b, float fallback) {
    // The second test catches a quotient that overflows, such as 1e38 / 1e-10, and operands that
    // are not finite themselves.
    return b != 0 && std::isfinite(a / b) ? a / b : fallback;
}

bool isFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vec2 unit(Vec2 v) {
    return unit(Vec3(v, 0));
}

Vec3 unit(Vec3 v) {
    const float size = length(v);
    return size > SHORTEST_DIRECTION ? v / size : Vec3(0);
}

Vec3 project(Vec3 v, Vec3 axis) {
    const Vec3 direction = unit(axis);
    return direction * dot(v, direction);
}

float angleOf(Vec2 v) {
    return glm::degrees(std::atan2(v.y, v.x));
}

Vec2 directionOf(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float angleBetween(Vec3 a, Vec3 b) {
    return glm::degrees(std::atan2(length(cross(a, b)), dot(a, b) + 0.0f));  // + 0 turns -0 into 0
}

float angleFromTo(float from, float to) {
    // From 10 to 350 the wrapped difference is 340, which becomes -20; from 350 to 10 it is 20 and
    // stays.
    const float turn = wrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

float wrapAngle(float degrees) {
    // Rounding down makes this work below zero: -90 / 360 rounds to -1, which gives 270.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 - 1e-4f ? wrapped : 0;  // a rounding error below 0 is no whole turn
}

Quat turnAbout(Vec3 axis, float degrees) {
    const Vec3 direction = unit(axis);
    return direction == Vec3(0) ? NO_ROTATION : glm::angleAxis(glm::radians(degrees), direction);
}

Quat fromEuler(Vec3 degrees) {
    return turnAbout(Y_AXIS, degrees.y) * turnAbout(X_AXIS, degrees.x) * turnAbout(Z_AXIS, degrees.z);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the element just past 1, where `asin` would give NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    Vec3 angles{std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
    if (std::abs(sinX) > 0.99999f) {  // straight up or down, where y and z are one turn
        // Here both arguments of the `atan2` for y are close to 0, so the whole turn is read from
        // the x column and given to y.
        angles.y = std::atan2(-m[0][2], m[0][0]);
        angles.z = 0;
    }
    angles = glm::degrees(angles);
    return {wrapAngle(angles.x), wrapAngle(angles.y), wrapAngle(angles.z)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = unit(forward);
    if (z == Vec3(0)) return NO_ROTATION;
    Vec3 x = unit(cross(up, z));
    // `up` is parallel to `forward` or zero, so another axis that is surely not parallel to z
    // takes its place.
    if (x == Vec3(0)) x = unit(cross(std::abs(z.z) < 0.9f ? Z_AXIS : Y_AXIS, z));
    return glm::quat_cast(glm::mat3(x, cross(z, x), z));
}
