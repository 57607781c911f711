/*
 * Works out each collider's center, size and world `Volume` afresh on every call, so a changed
 * picture, scale or place counts at once. Measures that were given win; the others come from the
 * bounds of the object's renderer. `volume` then brings these local measures into the world
 * through the object's matrix and its world pose.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/content/Fields.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"

// The picture's center counts only while its size is used too. A box with a given size and no
// given center sits at its object's origin, wherever the picture lies.
Vec3 Collider::center() const {
    if (givenCenter) return *givenCenter;
    const Ref<Renderer> renderer = fitsPicture() ? object().get<Renderer>() : nullptr;
    return renderer ? renderer->localBounds().center() : Vec3(0);
}

Ref<RigidBody> Collider::body() const {
    for (Ref<Object> each = object(); each; each = each->parent()) {
        // A body that isn't running is passed over, so the search goes on to the parents.
        const Ref<RigidBody> found = each->get<RigidBody>();
        if (found && found->running()) return found;
    }
    return nullptr;
}

void Collider::describe(Fields& fields) {
    fields.add("isTrigger", isTrigger);
    fields.add("friction", friction);
    fields.add("bounciness", bounciness);
    fields.add("center", givenCenter);
}

Vec3 Collider::pictureSize() const {
    const Ref<Renderer> renderer = object().get<Renderer>();
    return renderer ? renderer->localBounds().size() : Vec3(1);
}

Vec3 Collider::worldScale() const {
    const Mat4& axes = object().matrix();
    // The length of an axis has no sign: a column of (0, -2, 0) gives 2, so mirroring never makes
    // a volume negative.
    return {length(axes[0]), length(axes[1]), length(axes[2])};
}

Volume BoxCollider::volume() const {
    // `abs` keeps the half size positive for a negative given size: (-4, 2, 0) at scale 1 gives
    // (2, 1, 0).
    return {Volume::Shape::Box, object().toWorld(center()), worldPoseOf(object()).rotation,
            abs(size()) * worldScale() / 2.f};
}

void BoxCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields.add("size", givenSize);
}

float SphereCollider::radius() const {
    if (givenRadius) return *givenRadius;
    const Vec3 size = pictureSize();
    return std::max({size.x, size.y, size.z}) / 2;
}

Volume SphereCollider::volume() const {
    // The scale in z is left out: a radius of 0.5 at scale (2, 3, 9) becomes 1.5.
    const float scale = std::max(worldScale().x, worldScale().y);
    return {Volume::Shape::Sphere, object().toWorld(center()), worldPoseOf(object()).rotation,
            Vec3(std::abs(radius()) * scale)};
}

void SphereCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields.add("radius", givenRadius);
}

void enableCollider(const Object& object, bool enabled) {
    if (const Ref<Collider> collider = object.get<Collider>()) collider->setEnabled(enabled);
}

void ensureCollider(Object& object) {
    if (!object.get<Collider>()) object.add<BoxCollider>();
}
