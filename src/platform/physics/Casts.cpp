// The half of `Physics` that casts rays. It asks the colliders themselves, so nothing has to be kept up to
// date in the frames without a cast.

#include <algorithm>
#include <cmath>

#include "platform/physics/Physics.h"

namespace {

/// Distances are compared in steps of this, so that rounding doesn't choose between things at one depth.
constexpr float DISTANCE_STEP = 0.002f;

bool isLaterInTree(const Object& a, const Object& b) {
    if (b.isWithin(a)) return false;
    const Object* branch = &a;
    while (branch->parent() && !b.isWithin(*branch->parent())) branch = branch->parent().get();
    for (const Object* each = branch->nextSibling(); each; each = each->nextSibling()) {
        if (b.isWithin(*each)) return false;
    }
    return true;
}

bool comesFirst(const RayHit& a, const RayHit& b) {
    const float stepsToA = std::round(a.distance / DISTANCE_STEP);
    const float stepsToB = std::round(b.distance / DISTANCE_STEP);
    return stepsToA != stepsToB ? stepsToA < stepsToB : isLaterInTree(*a.object, *b.object);
}

std::optional<RayHit> castAt(Collider& collider, const Ray& ray, float radius, float maxDistance) {
    // The colliders of a tree that is being switched off or deleted leave the list one by one.
    if (!collider.object().active() || ray.direction == Vec3(0)) return std::nullopt;
    const Volume volume = collider.volume();
    const std::optional<float> distance = volume.distanceAlong(ray, radius);
    if (!distance || !(*distance <= maxDistance)) return std::nullopt;
    return RayHit{collider, collider.object(), volume.nearestTo(ray.at(*distance)), *distance};
}

}  // namespace

std::optional<RayHit> Physics::raycast(const Ray& ray, float maxDistance) const {
    return sphereCast(ray, 0, maxDistance);
}

std::vector<RayHit> Physics::raycastAll(const Ray& ray, float maxDistance) const {
    std::vector<RayHit> hits;
    for (Collider& collider : Running<Collider>::walk()) {
        if (const std::optional<RayHit> hit = castAt(collider, ray, 0, maxDistance)) hits.push_back(*hit);
    }
    std::ranges::stable_sort(hits, comesFirst);
    return hits;
}

std::optional<RayHit> Physics::sphereCast(const Ray& ray, float radius, float maxDistance) const {
    std::optional<RayHit> first;
    for (Collider& collider : Running<Collider>::walk()) {
        const std::optional<RayHit> hit = castAt(collider, ray, radius, maxDistance);
        if (hit && (!first || comesFirst(*hit, *first))) first = hit;
    }
    return first;
}
