#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

/// The collision shape of one world body: a compound of a box or sphere per collider. The colliders are given
/// anew before every step, and the compound is rebuilt only when one of them has noticeably changed. Owned by
/// its `WorldBody`.
class BodyShape {
public:
    /// Adds a collider to the next shape. `bodyTransform` takes the body's own space to the world.
    void add(Collider& collider, const Volume& volume, const btTransform& bodyTransform);
    /// Takes on what was added since the last call. True when that changed the shape.
    bool commit();

    /// Its origin is the centre of mass.
    btCollisionShape& btShape() { return compound; }
    /// In the body's own space.
    const btVector3& centerOfMass() const { return center; }
    /// For a mass of 1.
    const btVector3& inertia() const { return unitInertia; }
    /// Half of the least thickness of any child shape; 0 without any.
    double thinnestHalf() const { return leastHalfSize; }
    /// The collider behind a child shape, as a contact point names it.
    Ref<Collider> collider(int child) const { return children.at(child).collider; }

private:
    /// What one collider adds.
    struct Child {
        Ref<Collider> collider;
        Volume::Shape shape;
        btTransform transform;  ///< in the body's own space
        btVector3 halfSize;

        double volume() const;
        bool nearlyEquals(const Child& other) const;
    };

    void rebuild();

    std::vector<Child> children;
    std::vector<Child> added;  ///< since the last `commit`
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    btCompoundShape compound{false};
    btVector3 center{0, 0, 0};
    btVector3 unitInertia{0, 0, 0};
    double leastHalfSize = 0;
};
