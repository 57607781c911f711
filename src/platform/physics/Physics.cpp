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
    return gravities.empty() ? Gravity::USUAL : gravities.back()->acceleration;
}

void Physics::step() {
    if (bodies.empty()) {
        simulation.reset();
        return;
    }
    if (!simulation) simulation = std::make_unique<Simulation>();
    showBodies(1);  // colliders are measured where the bodies truly are
    simulation->mirror(bodies, colliders, hinges);
    simulation->advance(gravity());
    showBodies(1);
    simulation->tellContacts();
}

void Physics::interpolate(float share) {
    if (std::ranges::any_of(bodies, &RigidBody::interpolate)) showBodies(share);
}

void Physics::showBodies(float share) {
    // Placing a body drags along those below it. So all are read before any is placed, and parents go first.
    for (RigidBody* const body : bodies) body->followObject();
    std::ranges::sort(bodies, {},
                      [](RigidBody* body) { return std::pair(depthOf(body->object()), body->serial()); });
    for (RigidBody* const body : bodies) body->show(share);
}

Physics& physics() {
    return engine().state<Physics>();
}
