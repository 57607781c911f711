#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/physics/Gravity.h"
#include "platform/physics/bullet/Simulation.h"

namespace {

int depthOf(const Object& object) {
    return object.parent() ? depthOf(*object.parent()) + 1 : 0;
}

}  // namespace

Physics::Physics() = default;
Physics::~Physics() = default;

Vec3 Physics::gravity() const {
    const Gravity* const last = Running<Gravity>::last();
    return last ? last->acceleration : Gravity::USUAL;
}

void Physics::step() {
    if (Running<RigidBody>::empty()) {
        simulation.reset();
        return;
    }
    if (!simulation) simulation = std::make_unique<Simulation>();
    // The order of a step, all in one place:
    // 1. Bodies take over what game code did to their objects since the last step, and the objects stand
    //    where the bodies truly are, so that the colliders are measured there.
    placeObjects(1);
    // 2. The world is made to match the components, which may have changed in any way.
    colliders.clear();
    for (Collider& collider : Running<Collider>::walk()) colliders.push_back(&collider);
    hinges.clear();
    for (HingeJoint& hinge : Running<HingeJoint>::walk()) hinges.push_back(&hinge);
    simulation->sync(bodies, colliders, hinges);
    // 3. It steps, and the dynamic bodies take the motion that it gave them.
    simulation->step(gravity());
    // 4. Their objects follow.
    placeObjects(1);
    // 5. The contacts that began are told last, since their listeners may change or delete anything.
    simulation->reportContacts();
}

void Physics::interpolate(float share) {
    for (const RigidBody& body : Running<RigidBody>::walk()) {
        if (body.interpolate) return placeObjects(share);
    }
}

void Physics::placeObjects(float share) {
    // Placing an object drags along those below it. So all are read before any is placed, and parents go
    // first.
    bodies.clear();
    for (RigidBody& body : Running<RigidBody>::walk()) bodies.push_back(&body);
    for (RigidBody* const body : bodies) body->takeObjectPose();
    std::ranges::sort(bodies, {},
                      [](RigidBody* body) { return std::pair(depthOf(body->object()), body->serial()); });
    for (RigidBody* const body : bodies) body->placeObject(share);
}

Physics& physics() {
    return engine().state<Physics>();
}
