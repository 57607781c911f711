// The half of `Object` that says where it is.

#include <glm/gtc/quaternion.hpp>

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

namespace {

// The fallback is chosen for each axis by itself, so one collapsed axis leaves the other two
// exact.
Vec3 divideEach(Vec3 a, Vec3 b, Vec3 fallback) {
    return {divideOr(a.x, b.x, fallback.x), divideOr(a.y, b.y, fallback.y), divideOr(a.z, b.z, fallback.z)};
}

}  // namespace

void Object::setLocalPosition(Vec3 position) {
    if (position == local.position || !accepts(position)) return;
    local.position = position;
    markMoved();
}

void Object::setLocalRotation(Quat rotation) {
    // The squared length is not finite if one of the four parts isn't, so a single check covers
    // them all.
    if (!accepts(Vec3(dot(rotation, rotation)))) return;
    local.rotation = normalize(rotation);
    markMoved();
}

void Object::setLocalScale(Vec3 scale) {
    if (scale == local.scale || !accepts(scale)) return;
    local.scale = scale;
    markMoved();
}

void Object::setAnchor(Vec2 inParent) {
    if (inParent == anchor || !accepts({inParent, 0})) return;
    anchor = inParent;
    markMoved();
}

void Object::setLocalAngle(float degrees) {
    setLocalRotation(fromEuler({Vec2(toEuler(local.rotation)), degrees}));
}

Quat Object::rotation() const {
    return up ? up->rotation() * local.rotation : local.rotation;
}

Vec3 Object::scale() const {
    return up ? up->scale() * local.scale : local.scale;
}

void Object::setPosition(Vec3 position) {
    // The world value is checked before the conversion, where a parent axis of scale 0 would
    // answer 0 and could hide a bad number.
    if (accepts(position)) setLocalPosition(toParentSpace(position));
}

void Object::setRotation(Quat rotation) {
    // The conjugate undoes the parent's turn, as rotations are kept at unit length. Below a parent
    // turned 30 degrees about z, a world turn of 90 becomes a local 60.
    setLocalRotation(up ? conjugate(up->rotation()) * rotation : rotation);
}

Vec3 Object::offsetToLocal(Vec3 worldOffset) const {
    // The outermost ancestor is undone first. Each level turns back and then divides, the reverse
    // of matrix(): a scale of 2 makes a world offset of 6 a local 3.
    const Vec3 inParent = up ? up->offsetToLocal(worldOffset) : worldOffset;
    return divideEach(conjugate(local.rotation) * inParent, local.scale, Vec3(0));
}

const Mat4& Object::matrix() const {
    if (worldStale) {
        world = glm::mat4_cast(local.rotation);
        for (int axis = 0; axis < 3; ++axis) world[axis] *= local.scale[axis];
        world[3] = {local.position + Vec3(anchor, 0), 1};
        // Refreshes the ancestors first, so an up-to-date object never hangs below a stale one.
        // markMoved relies on that when it stops early.
        if (up) world = up->matrix() * world;
        worldStale = false;
    }
    return world;
}

void Object::setParent(Ref<Object> parent) {
    Object& target = parent ? *parent : scene().top();
    if (!mayMoveTo(target)) return;

    // Everything here is read through the old parent, so it must come before link. A world scale
    // of 6 below a target of scale 2 becomes 3.
    Placement moved{target.toLocal(position()), conjugate(target.rotation()) * rotation(),
                    divideEach(scale(), target.scale(), local.scale)};
    // A parent that is mirrored or unevenly scaled turns and stretches the axes in ways that the products
    // above miss. Carrying the axes themselves over is exact, where none of them has collapsed.
    glm::mat3 axes;
    Vec3 lengths;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 carried = target.offsetToLocal(matrix()[axis]);
        // A length has no sign, so mirroring is taken from the product. A carried axis (-2, 0, 0)
        // with a negative scale gives the direction (1, 0, 0) and the length -2.
        axes[axis] = unit(carried) * signOf(moved.scale[axis]);
        lengths[axis] = length(carried) * signOf(moved.scale[axis]);
    }
    const bool productsHold = axes[0] == moved.rotation * X_AXIS && axes[1] == moved.rotation * Y_AXIS;
    // Unit axes at right angles have the determinant 1, a mirrored set -1, and a set in which two
    // coincide 0. Only axes close to a true rotation become a quaternion.
    if (!productsHold && determinant(axes) > 0.5f) {
        moved.rotation = normalize(glm::quat_cast(axes));
        moved.scale = lengths;
    }
    const Ref<Anchoring> anchoring = get<Anchoring>();
    anchor = anchoring ? anchoring->anchorIn(target) : Vec2(0);
    // matrix() adds the anchor back: a target point of x 10 with an anchor of 4 is stored as 6.
    moved.position -= Vec3(anchor, 0);
    local = moved;
    link(target);
    refreshActive();
}

bool Object::accepts(Vec3 value) const {
    if (isFinite(value)) return true;
    Log::error("{}: refused a placement that is no finite number", path());
    return false;
}

void Object::markMoved() {
    if (worldStale) return;  // then its descendants are stale too
    worldStale = true;
    for (Object* each = first; each; each = each->next) each->markMoved();
}
