/*
 * Builds one Bullet compound from the boxes and spheres of a body's colliders, and works out the
 * centre of mass, the inertia for a mass of 1 and the least half thickness along with it. Children
 * are queued one by one, then compared in order with those in use, and a rebuild follows only when
 * the two lists differ noticeably. The getters therefore describe the last committed list, not
 * what has been queued since.
 */
#include "platform/physics/bullet/BodyShape.h"

#include <algorithm>

#include "platform/physics/bullet/Convert.h"

namespace {

/// A box is flat when its depth is at most this share of its shorter side.
constexpr float FLAT = 0.05f;
constexpr float FACING_THE_CAMERA = 0.99f;
/// No side is shorter than this share of the longest.
constexpr float THINNEST = 1e-3f;
/// Changes below this share of a child's size are rounding.
constexpr double NOTICEABLE = 2e-3;

Vec3 solidHalfSize(const Volume& volume) {
    Vec3 half = volume.halfSize;
    const float shorterSide = std::min(half.x, half.y);
    const bool facesCamera = std::abs((volume.rotation * Z_AXIS).z) > FACING_THE_CAMERA;
    // A sheet that faces the camera gets as deep as its shorter side: half sizes of 2, 1 and 0.04
    // become 2, 1 and 1, because 0.04 is within 1 * 0.05.
    if (facesCamera && half.z <= shorterSide * FLAT) half.z = shorterSide;
    return max(half, std::max({half.x, half.y, half.z}) * THINNEST);
}

/// What a mass of 1 at that offset adds to the inertia about each axis.
btVector3 inertiaAt(const btVector3& offset) {
    const btVector3 squares = offset * offset;
    return {squares.y() + squares.z(), squares.x() + squares.z(), squares.x() + squares.y()};
}

}  // namespace

double BodyShape::Child::volume() const {
    // The factor of 8 for whole sides is left out, as only shares of the total matter; a sphere
    // fills PI / 6 of its cube.
    return halfSize.x() * halfSize.y() * halfSize.z() * (shape == Volume::Shape::Sphere ? PI / 6 : 1);
}

bool BodyShape::Child::nearlyEquals(const Child& other) const {
    const double tolerance = halfSize.length() * NOTICEABLE;
    return collider == other.collider && halfSize.distance(other.halfSize) <= tolerance &&
           transform.getOrigin().distance(other.transform.getOrigin()) <= tolerance &&
           transform.getRotation().angleShortestPath(other.transform.getRotation()) <= NOTICEABLE;
}

void BodyShape::add(Collider& collider, const Volume& volume, const btTransform& bodyTransform) {
    const btTransform transform =
        bodyTransform.inverseTimes(toBullet(WorldPose{volume.center, volume.rotation}));
    added.push_back({collider, volume.shape, transform, toBullet(solidHalfSize(volume))});
}

bool BodyShape::commit() {
    const bool changed = !std::ranges::equal(children, added, &Child::nearlyEquals);
    if (changed) {
        std::swap(children, added);
        rebuild();
    }
    added.clear();
    return changed;
}

void BodyShape::rebuild() {
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(0);
    // The compound holds plain pointers to these, so they go only after it has let go of them.
    childShapes.clear();
    center = unitInertia = {0, 0, 0};
    leastHalfSize = children.empty() ? 0 : BT_LARGE_FLOAT;

    double volume = 0;
    for (const Child& child : children) volume += child.volume();
    for (const Child& child : children) center += child.transform.getOrigin() * (child.volume() / volume);

    for (const Child& child : children) {
        if (child.shape == Volume::Shape::Sphere) {
            childShapes.push_back(std::make_unique<btSphereShape>(child.halfSize.x()));
        } else {
            childShapes.push_back(std::make_unique<btBoxShape>(child.halfSize));
        }
        const btMatrix3x3& turn = child.transform.getBasis();
        const btVector3 offset = child.transform.getOrigin() - center;
        compound.addChildShape(btTransform(turn, offset), childShapes.back().get());

        btVector3 own;
        childShapes.back()->calculateLocalInertia(1, own);
        // The diagonal of the child's inertia, turned into the body's axes; the products of
        // inertia off the diagonal are dropped.
        const btVector3 turned = own.dot3(turn[0] * turn[0], turn[1] * turn[1], turn[2] * turn[2]);
        unitInertia += (turned + inertiaAt(offset)) * (child.volume() / volume);
        leastHalfSize = std::min(leastHalfSize, child.halfSize[child.halfSize.minAxis()]);
    }
    compound.recalculateLocalAabb();
}
