/*
 * Merges gathered colliders into one Bullet compound around their common centre of mass, taking
 * every piece to have the same density. Gathering only fills a waiting list; settling swaps it in
 * and builds when a piece, their number or their order has changed. Centre, inertia and thinness
 * belong to the pieces last built.
 */
#include "platform/physics/bullet/Figure.h"

#include <algorithm>

#include "platform/physics/bullet/Convert.h"

namespace {

/// A box is flat when its depth is at most this share of its shorter side.
constexpr float FLAT = 0.05f;
// About 8 degrees of tilt, from the front or the back; beyond that a thin box isn't deepened to
// its shorter side.
constexpr float FACING_THE_CAMERA = 0.99f;
/// No side is shorter than this share of the longest.
constexpr float THINNEST = 1e-3f;
/// Changes below this share of a piece's size are rounding.
constexpr double NOTICEABLE = 2e-3;

Vec3 solidHalfSize(const Volume& volume) {
    Vec3 half = volume.halfSize;
    const float shorterSide = std::min(half.x, half.y);
    const bool facesCamera = std::abs((volume.rotation * Z_AXIS).z) > FACING_THE_CAMERA;
    if (facesCamera && half.z <= shorterSide * FLAT) half.z = shorterSide;
    // When tilted away, half sizes of 10, 1 and 0 come out as 10, 1 and 0.01, so a side without
    // depth still has volume.
    return max(half, std::max({half.x, half.y, half.z}) * THINNEST);
}

/// What a mass of 1 at that offset adds to the inertia about each axis.
btVector3 inertiaAt(const btVector3& offset) {
    const btVector3 squares = offset * offset;
    return {squares.y() + squares.z(), squares.x() + squares.z(), squares.x() + squares.y()};
}

}  // namespace

double Figure::Piece::bulk() const {
    return halfSize.x() * halfSize.y() * halfSize.z() * (shape == Volume::Shape::Ball ? PI / 6 : 1);
}

// Measured against the piece last built rather than the last one gathered, so slow changes add up
// until they count.
bool Figure::Piece::resembles(const Piece& other) const {
    const double tolerance = halfSize.length() * NOTICEABLE;
    return collider == other.collider && halfSize.distance(other.halfSize) <= tolerance &&
           place.getOrigin().distance(other.place.getOrigin()) <= tolerance &&
           place.getRotation().angleShortestPath(other.place.getRotation()) <= NOTICEABLE;
}

void Figure::gather(Collider& collider, const Volume& volume, const btTransform& origin) {
    const btTransform place = origin.inverseTimes(toBullet(Stance{volume.center, volume.rotation}));
    gathered.push_back({collider, volume.shape, place, toBullet(solidHalfSize(volume))});
}

bool Figure::settle() {
    const bool changed = !std::ranges::equal(pieces, gathered, &Piece::resembles);
    if (changed) {
        std::swap(pieces, gathered);
        build();
    }
    gathered.clear();
    return changed;
}

void Figure::build() {
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(0);
    shapes.clear();
    center = unitInertia = {0, 0, 0};
    leastHalfSize = pieces.empty() ? 0 : BT_LARGE_FLOAT;

    double bulk = 0;
    for (const Piece& piece : pieces) bulk += piece.bulk();
    // Bulks of 1 and 3 at x = 0 and x = 4 give 0 * 1/4 + 4 * 3/4 = 3. Without pieces the loop
    // doesn't run, so nothing is divided by zero.
    for (const Piece& piece : pieces) center += piece.place.getOrigin() * (piece.bulk() / bulk);

    for (const Piece& piece : pieces) {
        if (piece.shape == Volume::Shape::Ball) {
            shapes.push_back(std::make_unique<btSphereShape>(piece.halfSize.x()));
        } else {
            shapes.push_back(std::make_unique<btBoxShape>(piece.halfSize));
        }
        const btMatrix3x3& turn = piece.place.getBasis();
        const btVector3 offset = piece.place.getOrigin() - center;
        compound.addChildShape(btTransform(turn, offset), shapes.back().get());

        btVector3 own;
        shapes.back()->calculateLocalInertia(1, own);
        const btVector3 turned = own.dot3(turn[0] * turn[0], turn[1] * turn[1], turn[2] * turn[2]);
        // Each piece has its share of the mass of 1. An offset of 2 along x adds 4 about y and z
        // and nothing about x.
        unitInertia += (turned + inertiaAt(offset)) * (piece.bulk() / bulk);
        leastHalfSize = std::min(leastHalfSize, piece.halfSize[piece.halfSize.minAxis()]);
    }
    compound.recalculateLocalAabb();
}
