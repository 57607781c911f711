/*
 * Moves an object towards a point by at most `speed` times the frame's time.
 */
#include "sprites/FollowTo.h"

#include "platform/Engine.h"

void FollowTo::describe(Fields& fields) {
    fields.add("target", target);
    fields.add("speed", speed);
    fields.add("range", range);
}

void FollowTo::Follow(bool now) {
    if (target) Follow(target->position(), now);
}

void FollowTo::Follow(Vec3 posTo, bool now) {
    const Vec2 goal = clamp(Vec2(posTo), range.min(), range.max());
    const Vec2 way = goal - object().xy();
    const float reach = speed * dt();
    // A goal within reach is taken exactly, which prevents overshooting and finding the direction
    // of a zero way.
    object().setXY(!now && length(way) > reach ? object().xy() + unit(way) * reach : goal);
}
