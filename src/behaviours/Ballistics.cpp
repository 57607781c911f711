/*
 * Works out the object's position from the start point and the time since the throw, not by adding
 * up steps, so a slow frame does not bend the path. Throw resets the flight; onFrame then moves
 * the object, looks for an arrival and, if still flying, records the world position. Contact
 * callbacks only note ids, which checkArrival acts on when onFrame next runs it. The recorded
 * points let a tagged hit be traced back to where the path entered the target.
 */
#include "behaviours/Ballistics.h"

#include <cmath>

#include "behaviours/Lookups.h"
#include "platform/base/Callback.h"
#include "platform/physics/Physics.h"

void ObjectBallistic::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("velocity", velocity);
    fields.add("timeRate", timeRate);
    fields.add("g", g);
    fields.add("floorY", floorY);
    fields.add("targetName", targetName);
    fields.add("targetTag", targetTag);
    fields.add("targetRadius", targetRadius);
    fields.add("obstacleTag", obstacleTag);
    fields.add("startOnAwake", startOnAwake);
    fields.add("onObstacleMessage", onObstacleMessage);
    fields.add("onFloorMessage", onFloorMessage);
    fields.add("onTargetMessage", onTargetMessage);
    fields.operation("Throw", [this] { Throw(); });
}

Vec3 ObjectBallistic::calcPos(Vec3 startPos, Vec3 v, float t, float g) {
    return startPos + Vec3(v.x * t, v.y * t - g * t * t / 2, 0);
}

float ObjectBallistic::calcY(Vec3 startPos, float x, Vec3 v, float g) {
    return calcPos(startPos, v, divideOr(x - startPos.x, v.x), g).y;
}

// Takes the later of the two times at which the path is at `yTo` and multiplies it by the
// horizontal speed. With v = (3, 5), g = 10 and yTo = 0 that is 3 * (5 + 5) / 10 = 3. `g` must not
// be zero.
float ObjectBallistic::calcMaxDist(Vec3 v, float yTo, float g) {
    return v.x * (v.y + std::sqrt(v.y * v.y - 2 * g * yTo)) / g;
}

void ObjectBallistic::onStart() {
    if (startOnAwake) Throw();
}

void ObjectBallistic::Throw() {
    // A contact noted before this throw must not end the new flight.
    obstacleBumpId = targetBumpId = 0;
    target = findByName(targetName);
    aimedByName = static_cast<bool>(target);
    startPos = object().localPosition();
    startTime = now();
    posList = {object().position()};
    flying = true;
}

void ObjectBallistic::onFrame() {
    if (!flying || (!aimedByName && targetTag.empty())) return;
    object().setLocalPosition(calcPos(startPos, velocity, since(startTime) * timeRate, g));
    checkArrival();
    if (flying) posList.push_back(object().position());
}

void ObjectBallistic::onCollisionEnter(const Contact& contact) {
    const Object& other = contact.other.object();
    // An untagged object would otherwise match an `obstacleTag` or `targetTag` left empty.
    if (other.tag.empty()) return;
    if (other.tag == obstacleTag) obstacleBumpId = other.id();
    if (other.tag == targetTag) targetBumpId = other.id();
}

// Ids are taken before the message is sent: an answer to it may delete the target, or throw again.
void ObjectBallistic::checkArrival() {
    if (object().position().y <= floorY) {
        if (land(onFloorMessage)) callIfSet(onFloorAction);
    } else if (aimedByName) {
        if (!target || distance(object().xy(), target->xy()) >= targetRadius) return;
        const int targetId = target->id();
        if (land(onTargetMessage)) callIfSet(onTargetAction, targetId);
    } else if (const int obstacleId = obstacleBumpId) {
        if (land(onObstacleMessage)) callIfSet(onObstacleAction, obstacleId);
    } else if (const int targetId = targetBumpId) {
        object().setPosition(targetHitPoint());
        if (land(onTargetMessage)) callIfSet(onTargetAction, targetId);
    }
}

bool ObjectBallistic::land(const std::string& message) {
    // Cleared before the message, so that a Throw in answer to it stays in force.
    flying = false;
    SendMessage(message);
    return alive();
}

Vec3 ObjectBallistic::targetHitPoint() {
    // onFrame stores the position only after checkArrival, so the last stretch of the path needs
    // its end added here.
    posList.push_back(object().position());
    for (size_t i = 1; i < posList.size(); ++i) {
        if (const std::optional<Vec3> hit = targetHitBetween(posList[i - 1], posList[i])) return *hit;
    }
    return object().position();
}

std::optional<Vec3> ObjectBallistic::targetHitBetween(Vec3 from, Vec3 to) const {
    std::optional<Vec3> point;
    // Equal points give no direction for the ray.
    if (from == to) return point;
    for (const RayHit& hit : physics().raycastAll({from, unit(to - from)}, distance(from, to))) {
        if (hit.object.get() != &object() && hit.object->tag == targetTag) point = hit.point;
    }
    return point;
}
