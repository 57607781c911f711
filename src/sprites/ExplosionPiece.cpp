/*
 * Lets a physics body move the debris, and checks on each frame whether to delete it.
 */
#include "sprites/ExplosionPiece.h"

#include "platform/physics/RigidBody.h"

namespace {

constexpr Rect LIVING_SPACE{-400, -600, 800, 1200};

}  // namespace

void ExplosionPiece::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("lifeTime", lifeTime);
}

void ExplosionPiece::onStart() {
    const Ref<RigidBody> body = object().get<RigidBody>();
    if (!require(body, "RigidBody")) return;
    body->useGravity = true;
    body->keepInPlane();
}

void ExplosionPiece::onFrame() {
    // The age is summed from frame times, so the piece goes on the first frame that reaches
    // `lifeTime`.
    dTime += dt();
    if (!LIVING_SPACE.contains(object().xy()) || dTime >= lifeTime) Delete();
}
