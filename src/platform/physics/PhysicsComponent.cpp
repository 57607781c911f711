/*
 * Numbers each component as it starts, from 1, so 0 means not started.
 */
#include "platform/physics/PhysicsComponent.h"

#include "platform/physics/Physics.h"

void PhysicsComponent::onStart() {
    order = ++physics().lastSerial;
}
