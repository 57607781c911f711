#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"

class Gravity;
class HingeJoint;
class Simulation;

struct RayHit {
    Ref<Collider> collider;
    Ref<Object> object;  ///< the one that carries the collider
    Vec3 point;
    float distance = 0;
};

/// Casts rays at the colliders, and moves the bodies. One belongs to the engine.
///
/// Casts ask the running colliders themselves; a step hands the running components to a `Simulation`, which
/// builds the physics world from them. While there is no body, there is no
/// world, and a frame costs nothing.
class Physics {
public:
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    Physics();
    ~Physics();

    // Casts see every enabled collider where it is now, triggers too, but not one that they begin inside. The
    // nearest comes first, and of equally near ones the later in the tree, which is drawn on top.

    std::optional<RayHit> raycast(const Ray& ray, float maxDistance = UNLIMITED) const;
    std::vector<RayHit> raycastAll(const Ray& ray, float maxDistance = UNLIMITED) const;
    /// Sweeps a sphere along the ray.
    std::optional<RayHit> sphereCast(const Ray& ray, float radius, float maxDistance = UNLIMITED) const;

    Vec3 gravity() const;

    // The engine's frame calls these.
    void step();
    /// `share` is how much of the next step's time has already passed.
    void interpolate(float share);

private:
    friend class PhysicsComponent;

    /// Takes over what others did to the objects of the bodies, then puts them that share of the way through
    /// the last step.
    void placeObjects(float share);

    // Of the running ones, as the last step or placing found them. Bodies go parents first.
    std::vector<RigidBody*> bodies;
    std::vector<Collider*> colliders;
    std::vector<HingeJoint*> hinges;

    uint64_t lastSerial = 0;
    std::unique_ptr<Simulation> simulation;  ///< the physics world, only while there are bodies
};

Physics& physics();
