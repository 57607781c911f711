/*
 * Reads and sets where an object stands and how it is turned in the world, allowing for mirrored
 * parents at each level of the tree.
 */
#include "platform/physics/WorldPose.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Object.h"

namespace {

/// The turn as it looks from the other side of the parent's mirrors.
Quat mirrored(Quat turn, const Object& parent) {
    const Vec3 scale = parent.scale();
    const Vec3 signs{signOf(scale.x), signOf(scale.y), signOf(scale.z)};
    // A scale of (-1, 1, 1) gives the factors (1, -1, -1): turns about x stay, those about y and z
    // reverse. Doing it twice restores the turn.
    return {turn.w, Vec3(turn.x, turn.y, turn.z) * signs * (signs.x * signs.y * signs.z)};
}

Quat seenRotation(const Object& object) {
    const Ref<Object> parent = object.parent();
    if (!parent) return object.localRotation();
    return seenRotation(*parent) * mirrored(object.localRotation(), *parent);
}

}  // namespace

WorldPose worldPoseOf(const Object& object) {
    return {object.position(), seenRotation(object)};
}

void setWorldPose(Object& object, const WorldPose& pose) {
    const Ref<Object> parent = object.parent();
    object.setPosition(pose.position);
    // Undoes `seenRotation`: the parent's turn is taken off first, then `mirrored`, its own
    // inverse, leads back to the local rotation.
    object.setLocalRotation(parent ? mirrored(conjugate(seenRotation(*parent)) * pose.rotation, *parent)
                                   : pose.rotation);
}
