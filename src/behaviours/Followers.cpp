/*
 * Places objects in relation to a target, a finger, the screen, a ring or a route. Most of the
 * components record starting places or sizes in onStart and work out each frame's result from
 * those, so errors don't add up and a scale isn't applied twice. ObjectCompensator is different:
 * it changes its own last rotation a little at a time. Targets given by name are looked up once at
 * the start, except by ObjectConnectTo, which looks when its message comes.
 */
#include "behaviours/Followers.h"

#include <algorithm>
#include <cmath>

#include "behaviours/Lookups.h"
#include "core/Camera2D.h"
#include "navigation/Route.h"
#include "platform/device/Screen.h"
#include "platform/render/Fade.h"
#include "platform/tween/Tween.h"
#include "sprites/Sprite2D.h"
#include "sprites/SpriteTextureMap2D.h"
#include "sprites/TouchObjectController.h"

namespace {

constexpr float GLIDE_HOME_SECONDS = 1;
constexpr float FULL_TURN = 360;

}  // namespace

void ObjectFollow::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("objectName", objectName);
    fields.add("objTo", objTo);
    fields.add("rotationRate", rotationRate);
    fields.add("moveRate", moveRate);
    fields.add("fadeRate", fadeRate);
}

// An `objTo` that is already set wins over the name. Both positions must be taken before the first
// onFrame, which measures the target's way from them.
void ObjectFollow::onStart() {
    basePos = object().position();
    if (!objTo) objTo = findByName(objectName);
    if (objTo) posToBase = objTo->position();
}

void ObjectFollow::onFrame() {
    if (!objTo) return;
    const Vec3 way = objTo->position() - posToBase;
    if (rotationRate != 0) object().setRotation(objTo->rotation());
    // A rate of (1, 0, 0) follows sideways only, and holds the other two axes at their starting
    // values.
    if (moveRate != Vec3(0)) object().setLocalPosition(basePos + way * moveRate);
    // With a `fadeRate` of (0.01, 0, 0), a target 30 units to the side leaves an alpha of 0.7.
    // From 100 units on it stays at 0.
    if (fadeRate != Vec3(0)) setOwnAlpha(object(), std::max(0.0f, 1 - length(way * fadeRate)));
}

void ObjectFollowFinger::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("startOnAwake", startOnAwake);
    fields.add("messageToStart", messageToStart);
}

void ObjectFollowFinger::onStart() {
    // This is no TouchObject itself, but reads the pointer through that class, so it asks for the
    // controller here.
    TouchObjectController::need();
    startPos = object().localPosition();
    if (startOnAwake) started = true;
}

void ObjectFollowFinger::CatchMessage(std::string_view message) {
    if (message == messageToStart) started = true;
}

void ObjectFollowFinger::onFrame() {
    if (!started) return;
    if (TouchObject::getTouchPointScreen() != TouchObject::NULL_VECTOR2) {
        isDrag = true;
        // A glide home that is still running would pull against the finger.
        Tween::stop(object());
        object().setLocalXY(TouchObject::getTouchPoint());
    } else if (std::exchange(isDrag, false)) {
        // Clearing `isDrag` in the condition starts the glide once, in the first frame without a
        // pointer.
        Tween::moveLocalTo(object(), startPos, GLIDE_HOME_SECONDS);
    }
}

// Number 6, counted from 0, lands in row 1, column 2. The value is cleared first, so a short text
// leaves no old numbers behind. The eleven numbers -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 mirror x and
// keep y and z.
void parseText(std::string_view text, MoveMatrix& value) {
    constexpr size_t SIDE = 4;
    const std::vector<float> numbers = parseNumbers(text, 1, SIDE * SIDE);
    value = {};
    for (size_t i = 0; i < numbers.size(); ++i) value.rows[i / SIDE][static_cast<int>(i % SIDE)] = numbers[i];
}

void ObjectFollowMatrix::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("objectName", objectName);
    fields.add("moveMatrix", moveMatrix);
}

void ObjectFollowMatrix::onStart() {
    objFolowTo = findByName(objectName);
    if (objFolowTo) basePosFollow = objFolowTo->localPosition();
    basePos = object().localPosition();
}

void ObjectFollowMatrix::onFrame() {
    if (!objFolowTo) return;
    // Only the movement since the start goes through the matrix. Mirrored in x, a target that
    // moved by (10, 5, 0) shifts this object by (-10, 5, 0).
    object().setLocalPosition(basePos + moveMatrix * (objFolowTo->localPosition() - basePosFollow));
}

void ObjectCompensator::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("rateXYZ", rateXYZ);
}

void ObjectCompensator::onFrame() {
    if (!object().parent()) return;
    const Vec3 share = rateXYZ * dt();
    const Quat world = object().rotation();
    const Quat local = object().localRotation();
    const Quat turn(world.w, Vec3(local.x, local.y, local.z) - share * Vec3(world.x, world.y, world.z));
    // The four parts come from two rotations, so they must be brought back to unit length to form
    // a rotation.
    object().setLocalRotation(normalize(turn));
}

void ObjectConnect2D::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("objTargetName", objTargetName);
    fields.add("axis", axis);
}

void ObjectConnect2D::onStart() {
    scale = object().localScale();
    objTarget = findByName(objTargetName);
    // Without a sprite `size` stays 1, and the distance itself becomes the stretch.
    if (const Ref<Sprite2D> sprite = object().get<Sprite2D>())
        size = axis.x == 0 ? sprite->size.y : sprite->size.x;
    connect();
}

// The angle between the two directions has no sign, hence the fixed turn about -Z: with the axis
// (1, 0), a target straight below gives 90 degrees clockwise. A sprite 50 wide with its target 200
// away is stretched to 4 times its starting x scale.
void ObjectConnect2D::connect() {
    if (!objTarget) return;
    const Vec2 way = objTarget->xy() - object().xy();
    object().setRotation(turnAbout(-Z_AXIS, angleBetween({axis, 0}, {way, 0})));
    object().setLocalScale(scale * Vec3(divideOr(length(way), size, 1), 1, 1));
}

void ObjectConnectTo::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("messageToConnect", messageToConnect);
    fields.add("connectToName", connectToName);
}

void ObjectConnectTo::CatchMessage(std::string_view message) {
    if (message != messageToConnect) return;
    // When no such object is found the parent stays as it is, and a later message tries again.
    if (const Ref<Object> parent = findByName(connectToName)) object().setParent(parent);
}

void ObjectFitToScreen::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("fitX", fitX);
    fields.add("fitY", fitY);
    fields.add("proportional", proportional);
}

void ObjectFitToScreen::onStart() {
    scale = object().localScale();
    resize();
}

// Runs every frame, so a change of the screen's size is picked up. A Sprite2D goes before a
// SpriteTextureMap2D if the object has both.
void ObjectFitToScreen::resize() {
    const Vec2 full = screen().size() * Camera2D::unitsPerPixel();
    if (const Ref<Sprite2D> spr = object().get<Sprite2D>()) {
        spr->setSize(fitted(spr->getSize(), full));
    } else if (const Ref<SpriteTextureMap2D> sprTex = object().get<SpriteTextureMap2D>()) {
        sprTex->setSize(fitted(sprTex->getSize(), full));
    } else {
        const Vec2 target(Camera2D::targetWidth, Camera2D::targetHeight);
        // An axis that isn't fitted keeps the factor 1. If the screen is 1200 units wide and the
        // layout 1000, x grows by 1.2.
        object().setLocalScale(scale * Vec3(fitted(Vec2(1), full / target), 1));
    }
}

// In the proportional case a sprite becomes a square, and a plain object gets one factor for both
// axes.
Vec2 ObjectFitToScreen::fitted(Vec2 own, Vec2 full) const {
    if (proportional && (fitX || fitY)) return Vec2(fitY ? full.y : full.x);
    return {fitX ? full.x : own.x, fitY ? full.y : own.y};
}

void ObjectHorovod::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("rotationTime", rotationTime);
    fields.add("dir", dir);
}

void ObjectHorovod::onStart() {
    // A `dir` of 0 becomes -1, so the ring turns clockwise.
    dir = dir > 0 ? 1 : -1;
    startTime = now();
    const std::vector<Ref<Object>> children = GetChilds();
    // The box below starts from the first child, so there must be one.
    if (children.empty()) return;

    Vec2 low = children.front()->localXY();
    Vec2 high = low;
    for (const Ref<Object>& child : children) {
        low = min(low, child->localXY());
        high = max(high, child->localXY());
    }
    centre = (low + high) / 2.0f;
    halfAxes = (high - low) / 2.0f;

    for (const Ref<Object>& child : children) {
        const Vec2 offset = child->localXY() - centre;
        const float angle = angleOf(offset);
        const float radius = length(halfAxes * directionOf(angle));
        // The root draws a child towards the common ellipse: on a circle of radius 100, one that
        // stood 25 from the centre dances at 50.
        dancers.push_back({child, angle, std::sqrt(divideOr(length(offset), radius))});
    }
}

void ObjectHorovod::onFrame() {
    if (rotationTime <= 0) return;
    // Starting the clock again keeps the angle within one turn.
    if (since(startTime) >= rotationTime) startTime = now();
    const float turned = static_cast<float>(dir) * FULL_TURN * since(startTime) / rotationTime;
    for (const Dancer& dancer : dancers) {
        if (!dancer.object) continue;
        dancer.object->setLocalXY(centre + dancer.rate * halfAxes * directionOf(dancer.angle + turned));
    }
}

void ObjectCaravan::describe(Fields& fields) {
    fields.add("route", route);
    fields.add("itemTemplate", itemTemplate);
    fields.add("count", count);
    fields.add("duration", duration);
}

// A `duration` of 0 or less counts as missing, as placeItems divides by it.
std::string_view ObjectCaravan::missingField() const {
    if (!route) return "route";
    if (!itemTemplate) return "itemTemplate";
    return duration > 0 ? "" : "duration";
}

void ObjectCaravan::onStart() {
    // After an early return `items` is empty, so the placeItems of later frames does nothing.
    if (!missingField().empty()) return Log::error("{}: \"{}\" is missing", path(), missingField());
    startTime = realNow();
    itemTemplate->setActive(false);
    for (const Ref<Node>& node : route->GetNodeList()) {
        if (!points.empty()) totalDist += distance(points.back(), node->point);
        points.push_back(node->point);
    }
    // pointAt takes the last point, so no item may exist without one.
    if (points.empty()) return;

    for (int i = 0; i < count; ++i) {
        Object& item = itemTemplate->clone(itemTemplate->parent());
        // The random offset scatters the items over the lap, at uneven distances.
        items.push_back({item, dice().between(0, duration)});
        item.setActive(true);
    }
    // Without this, the clones would start out at the template's place.
    placeItems();
}

// An offset of 3 seconds, 9 seconds after the start with laps of 10, makes 1.2 laps, so the item
// is at 0.2 of the length. No leg joins the last node to the first: at the end of a lap an item
// jumps back.
void ObjectCaravan::placeItems() {
    for (const Item& item : items) {
        const double laps = (item.timeOffset + realNow() - startTime) / duration;
        if (item.object)
            item.object->setLocalPosition(pointAt(totalDist * static_cast<float>(glm::fract(laps))));
    }
}

// Uses up the legs one by one. With legs of 100 and 50, a way of 120 leaves 20 for the second,
// which is 0.4 of it.
Vec3 ObjectCaravan::pointAt(float way) const {
    for (size_t i = 1; i < points.size(); ++i) {
        const float leg = distance(points[i - 1], points[i]);
        if (way <= leg) return mix(points[i - 1], points[i], divideOr(way, leg));
        way -= leg;
    }
    // Reached when the route has a single node, or when rounding leaves a little of the way over.
    return points.back();
}
