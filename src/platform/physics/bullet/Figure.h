#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

/// The shape of some colliders together, built anew only when they have changed.
class Figure {
public:
    /// Adds to the next shape, whose own space lies at `origin` in the world.
    void gather(Collider& collider, const Volume& volume, const btTransform& origin);
    /// Takes on what was gathered since the last call. True when that changed the shape.
    bool settle();

    /// Its origin is the centre of mass.
    btCollisionShape& shape() { return compound; }
    const btVector3& centerOfMass() const { return center; }
    /// For a mass of 1.
    const btVector3& inertia() const { return unitInertia; }
    /// Half of the least thickness of any piece; 0 without pieces.
    double thinnest() const { return leastHalfSize; }
    Ref<Collider> collider(int piece) const { return pieces.at(piece).collider; }

private:
    struct Piece {
        Ref<Collider> collider;
        Volume::Shape shape;
        btTransform place;
        btVector3 halfSize;

        double bulk() const;
        bool resembles(const Piece& other) const;
    };

    void build();

    std::vector<Piece> pieces;
    std::vector<Piece> gathered;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    btCompoundShape compound{false};
    btVector3 center{0, 0, 0};
    btVector3 unitInertia{0, 0, 0};
    double leastHalfSize = 0;
};
