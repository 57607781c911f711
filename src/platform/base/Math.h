#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <concepts>
#include <limits>

// x runs right, y up and z away from the camera. Angles are degrees, and a positive turn about z is
// counter-clockwise on screen.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr Vec3 X_AXIS{1, 0, 0};
inline constexpr Vec3 Y_AXIS{0, 1, 0};
inline constexpr Vec3 Z_AXIS{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = Z_AXIS;  ///< of length 1

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// The nearest whole number; halves go to the even one.
int roundToInt(double value);
/// 1 for 0 and above, else -1.
float signOf(float value);
/// `a / b`, or `fallback` when that is no finite number.
float divideOr(float a, float b, float fallback = 0);
bool isFinite(Vec3 v);

// Numbers read from files or servers may be anything: these stop at the ends of the type instead of
// overflowing.

template <std::signed_integral T>
constexpr T addSaturated(T a, T b) {
    if (b > 0 && a > std::numeric_limits<T>::max() - b) return std::numeric_limits<T>::max();
    if (b < 0 && a < std::numeric_limits<T>::min() - b) return std::numeric_limits<T>::min();
    return a + b;
}

template <std::signed_integral T>
constexpr T subtractSaturated(T a, T b) {
    if (b < 0 && a > std::numeric_limits<T>::max() + b) return std::numeric_limits<T>::max();
    if (b > 0 && a < std::numeric_limits<T>::min() + b) return std::numeric_limits<T>::min();
    return a - b;
}

/// `v` at length 1, or zero when it has no direction.
Vec2 unit(Vec2 v);
Vec3 unit(Vec3 v);
/// The part of `v` along `axis`; zero when the axis has no direction.
Vec3 project(Vec3 v, Vec3 axis);

/// The direction of `v` in the plane, from -180 to 180, with 0 to the right.
float angleOf(Vec2 v);
/// The unit vector of that direction.
Vec2 directionOf(float degrees);
/// From 0 to 180; 0 when either has no direction.
float angleBetween(Vec3 a, Vec3 b);
/// The shortest turn from one angle to another, from -180 to 180.
float angleFromTo(float from, float to);
/// The same angle from 0 up to 360.
float wrapAngle(float degrees);

Quat turnAbout(Vec3 axis, float degrees);
/// Turns about z, then x, then y.
Quat fromEuler(Vec3 degrees);
/// The angles that `fromEuler` takes, each from 0 up to 360.
Vec3 toEuler(Quat rotation);
/// The rotation that points z along `forward`.
Quat lookRotation(Vec3 forward, Vec3 up = Y_AXIS);
