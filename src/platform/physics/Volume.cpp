/*
 * Finds how far a ray, or a sphere swept along it, goes before it touches a box or a sphere.
 * `distanceAlong` turns the ray into the volume's own space, centered on the origin with the box
 * along the axes, and picks one of three helpers. They count on a ray direction of length 1.
 */
#include "platform/physics/Volume.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace {

/// Nearer than this is touching. It lets a ray that runs in the plane of a flat box meet its edge.
constexpr float TOUCHING = 1e-3f;
constexpr float PARALLEL = 1e-6f;
// Bounds the loop in `sweepToBox`, which then answers with the distance it has reached.
constexpr int MOST_ADVANCES = 32;

// These work in the volume's own space.

std::optional<float> enterBox(const Ray& ray, Vec3 halfSize) {
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(ray.direction[axis]) < PARALLEL) {
            // A ray along a pair of sides never crosses them, so it must already run between them.
            // Skipping the axis also avoids dividing by almost zero.
            if (std::abs(ray.origin[axis]) > halfSize[axis] + TOUCHING) return std::nullopt;
            continue;
        }
        // Along x with half size 1, a ray from -5 towards +x enters at 4 and leaves at 6. The box
        // is hit where the spans of all axes overlap.
        const float nearSide = -signOf(ray.direction[axis]) * halfSize[axis];
        enter = std::max(enter, (nearSide - ray.origin[axis]) / ray.direction[axis]);
        leave = std::min(leave, (-nearSide - ray.origin[axis]) / ray.direction[axis]);
    }
    // A negative `enter` means that the ray begins inside or that the box lies behind. On a flat
    // box both can be equal, which still counts as a hit.
    if (enter < 0 || enter > leave) return std::nullopt;
    return enter;
}

/// The gap along a straight line is convex, so following its slope never steps past the first touch.
std::optional<float> sweepToBox(const Ray& ray, float radius, Vec3 halfSize) {
    float travelled = 0;
    for (int i = 0; i < MOST_ADVANCES; ++i) {
        const Vec3 at = ray.at(travelled);
        const Vec3 toBox = clamp(at, -halfSize, halfSize) - at;
        if (travelled == 0 && toBox == Vec3(0)) return std::nullopt;
        const float gap = length(toBox) - radius;
        if (gap <= TOUCHING) break;
        const float approach = dot(unit(toBox), ray.direction);
        if (approach < PARALLEL) return std::nullopt;
        // A gap of 3 that closes by 0.5 for each unit travelled allows an advance of 6.
        travelled += gap / approach;
    }
    return travelled;
}

std::optional<float> sweepToSphere(const Ray& ray, float radius, float sphereRadius) {
    const float reach = radius + sphereRadius;
    // Only a start inside the volume itself is refused. A swept sphere that merely overlaps it at
    // the start touches at 0.
    if (length(ray.origin) < sphereRadius) return std::nullopt;
    if (length(ray.origin) <= reach) return 0.f;
    const float toNearest = -dot(ray.origin, ray.direction);
    const float miss = length(ray.at(toNearest));
    if (toNearest < 0 || miss > reach) return std::nullopt;
    // By Pythagoras: with a reach of 5, a miss of 3 and the nearest point at 10, the touch comes
    // at 10 - 4 = 6.
    return toNearest - std::sqrt(reach * reach - miss * miss);
}

}  // namespace

bool Volume::empty() const {
    // Two sides must have length: (1, 1, 0) is a flat box, (1, 0, 0) only a line.
    return (halfSize.x > 0) + (halfSize.y > 0) + (halfSize.z > 0) < 2;
}

Vec3 Volume::nearestTo(Vec3 point) const {
    const Vec3 offset = point - center;
    if (shape == Shape::Sphere) return center + unit(offset) * std::min(length(offset), halfSize.x);
    return center + rotation * clamp(conjugate(rotation) * offset, -halfSize, halfSize);
}

std::optional<float> Volume::distanceAlong(const Ray& ray, float radius) const {
    if (empty()) return std::nullopt;
    // The conjugate undoes a unit rotation and keeps lengths, so the distance found here holds in
    // the world too.
    const Ray own{conjugate(rotation) * (ray.origin - center), conjugate(rotation) * ray.direction};
    if (shape == Shape::Sphere) return sweepToSphere(own, radius, halfSize.x);
    return radius > 0 ? sweepToBox(own, radius, halfSize) : enterBox(own, halfSize);
}
