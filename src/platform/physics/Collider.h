#pragma once

#include <optional>

#include "platform/physics/PhysicsComponent.h"
#include "platform/physics/Volume.h"

class RigidBody;

/// A shape that rays hit and bodies bump into, while it is enabled. Its measures are in its object's space,
/// and those that nobody gave fit the object's picture as it is at the time.
class Collider : public PhysicsComponent {
public:
    using RunningList = Running<Collider>;

    /// Reports contacts, but holds nothing back.
    bool isTrigger = false;
    /// Two colliders that meet use the means of their values.
    float friction = 0.6f;
    float bounciness = 0;

    Vec3 center() const;
    void setCenter(Vec3 center) { givenCenter = center; }
    /// The body that this is a part of: the nearest enabled one on its object or above. May be empty.
    Ref<RigidBody> body() const;
    /// In the world, now.
    virtual Volume volume() const = 0;

    void describe(Fields& fields) override;

protected:
    /// That of a cube of 1 for an object without a picture.
    Vec3 pictureSize() const;
    /// The object's scale in the world, along each of its own axes.
    Vec3 worldScale() const;

private:
    virtual bool fitsPicture() const = 0;

    std::optional<Vec3> givenCenter;
};

/// A flat box that faces the camera is flat for rays. In contacts it is as deep as its shorter side is long,
/// so that pictures push each other sideways instead of sliding over each other.
class BoxCollider final : public Collider {
public:
    Vec3 size() const { return givenSize ? *givenSize : pictureSize(); }
    void setSize(Vec3 size) { givenSize = size; }
    Volume volume() const override;

    void describe(Fields& fields) override;

private:
    bool fitsPicture() const override { return !givenSize; }

    std::optional<Vec3> givenSize;
};

/// Stays round on an unevenly scaled object, and grows with the larger of its scales in x and y.
class SphereCollider final : public Collider {
public:
    float radius() const;
    void setRadius(float radius) { givenRadius = radius; }
    Volume volume() const override;

    void describe(Fields& fields) override;

private:
    bool fitsPicture() const override { return !givenRadius; }

    std::optional<float> givenRadius;
};

/// Switches the first collider of the object, if it has one.
void enableCollider(const Object& object, bool enabled);
/// Gives the object a box that fits its picture, unless it has a collider already.
void ensureCollider(Object& object);
