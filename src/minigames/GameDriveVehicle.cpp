/*
 * Passes solid and trigger contacts alike to the handler in `onCollide`, and reads its velocity
 * from the rigid body on its own object.
 */
#include "minigames/GameDriveVehicle.h"

#include "platform/base/Callback.h"
#include "platform/base/Log.h"
#include "platform/physics/RigidBody.h"

Vec3 GameDriveVehicle::Velocity() const {
    return rigid ? rigid->velocity() : Vec3(0);
}

void GameDriveVehicle::onCollisionEnter(const Contact& contact) {
    Object& other = contact.other.object();
    Log::debug("{}", other.tag);
    callIfSet(onCollide, other);
}

void GameDriveVehicle::onStart() {
    rigid = object().get<RigidBody>();
}
