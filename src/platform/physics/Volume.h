#pragma once

#include <optional>

#include "platform/base/Math.h"

/// The room that a collider takes up in the world, now: a box or a sphere. Rays are cast at it, and bodies
/// are built of it.
struct Volume {
    enum class Shape { Box, Sphere };

    Shape shape = Shape::Box;
    Vec3 center{0};
    Quat rotation = NO_ROTATION;
    Vec3 halfSize{0};  ///< a sphere's radius, three times

    /// Shrunk to a line or a point. A flat box is not empty.
    bool empty() const;
    /// The point itself when it lies inside.
    Vec3 nearestTo(Vec3 point) const;
    /// How far a sphere of that radius, which may be 0, goes along the ray until it touches. Nothing when it
    /// never does, or when the ray begins inside.
    std::optional<float> distanceAlong(const Ray& ray, float radius) const;
};
