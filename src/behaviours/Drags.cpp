/*
 * Lets a finger or pointer move things: inside a rectangle, along rails, or across a canvas, and
 * lets a slide open a door. The dragging classes store where the touch and the object were at the
 * start and place the object by the whole offset since then, so errors do not add up and limits do
 * not shift it. On release each calls its callback first and then, depending on its settings,
 * tweens the object back to a base point. The door only measures the slide and opens when its
 * length and direction fit.
 */
#include "behaviours/Drags.h"

#include <cmath>
#include <utility>

#include "behaviours/RandomPoints.h"
#include "platform/base/Callback.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "sprites/TouchObjectController.h"

namespace {

constexpr float BACK_SECONDS = 0.3f;
/// Within this distance an object is on its base point.
constexpr float BASE_TOLERANCE = 2;

// Shares of the first rail's length: the move that chooses a rail, and how near to the base point the object
// has to be let go for the next drag to choose anew.
constexpr float CHOOSING_SHARE = 0.05f;
constexpr float JUNCTION_SHARE = 0.2f;

/// Stands in for the size of a canvas picture that shows nothing.
constexpr Vec2 BLANK_SIZE{50};

/// By how many degrees a slide may miss a door's direction.
constexpr float DOOR_TOLERANCE = 45;

// The rectangle is relative to `origin`: with origin x = 100 and offsets from -20 to 30, x is held
// between 80 and 130.
Vec2 clampInto(Vec2 point, Vec2 origin, Rect offsets) {
    return glm::clamp(point, origin + offsets.min(), origin + offsets.max());
}

/// Asks the input itself, since a scene with only a canvas has no sampler of touches.
bool isPointerDown() {
    return !TouchObjectController::getTouchState().empty();
}

}  // namespace

void ObjectDrag::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("dragDXY", dragDXY);
    fields.add("dragRect", dragRect);
    fields.add("backForceOn", backForceOn);
    fields.add("randomStartPlace", randomStartPlace);
    fields.add("onBackMessage", onBackMessage);
    fields.operation("goToBasePosition", [this] { goToBasePosition(); });
}

void ObjectDrag::onStart() {
    basePosition = object().localPosition();
    if (dragRect.width > 0 || dragRect.height > 0) {
        // The rectangle is given in the parent's space but kept relative to the base point, so it
        // moves along when the base changes. With the base at x = 50, a left edge of 0 becomes
        // -50.
        dragRect.x -= basePosition.x;
        dragRect.y -= basePosition.y;
    } else if (dragRect.size() == Vec2(0) && dragDXY != Vec2(0)) {
        // A reach of (30, 0) becomes a rectangle from -30 to 30 that is 60 wide and has no height.
        dragRect = {-dragDXY.x, -dragDXY.y, 2 * dragDXY.x, 2 * dragDXY.y};
    }
    // A blocked axis keeps the object's present coordinate during a drag instead of being forced
    // to the base point.
    blockX = dragDXY.x == 0 && dragRect.width == 0;
    blockY = dragDXY.y == 0 && dragRect.height == 0;

    if (randomStartPlace) {
        object().setLocalPosition(basePosition + randomPointBetween(dragRect.min(), dragRect.max()));
    }
}

void ObjectDrag::Update_This() {
    if (isGlobalTouch()) {
        // Once begun, the drag lasts until the touch ends, even if the finger leaves the object.
        isDrag = isDrag || isTouchID(objectId());
        if (isDrag) follow(getTouchPoint());
    } else if (isDrag) {
        // `isDrag` is still set during this call, so a setBasePosition made by the release
        // callback only stores the point and starts no move of its own.
        release();
        isDrag = false;
        firstTouchPos = NULL_VECTOR2;
    }
}

// The first call of a drag only stores the start points. Later, a start at x = 10 and a touch gone
// from 100 to 130 ask for 40. A finger that ran past the edge has to come back to it before the
// object moves again.
void ObjectDrag::follow(Vec2 touch) {
    if (firstTouchPos == NULL_VECTOR2) {
        firstTouchPos = touch;
        lastPosition = object().localPosition();
        return;
    }
    const Vec2 wanted = clampInto(Vec2(lastPosition) + (touch - firstTouchPos), basePosition, dragRect);
    const Vec2 current = object().localXY();
    object().setLocalPosition({blockX ? current.x : wanted.x, blockY ? current.y : wanted.y, lastPosition.z});
}

void ObjectDrag::release() {
    callIfSet(onReleaseAction, objectId());
    // The callback may have deleted this component.
    if (!alive() || !backForceOn) return;
    SendMessage(onBackMessage);
    isBack = true;
    goToBasePosition();
}

void ObjectDrag::setBasePosition(Vec3 position) {
    basePosition = position;
    // During a drag the new point is only stored, so the object is not pulled from under the
    // finger.
    if (!isDrag && distance(object().localPosition(), position) > BASE_TOLERANCE) goToBasePosition();
}

void ObjectDrag::goToBasePosition(Vec3 position) {
    basePosition = position;
    goToBasePosition();
}

void ObjectDrag::MoveTo(Vec3 target) {
    Tween::moveLocalTo(object(), target, BACK_SECONDS).then(*this, [this] { onCompleteMove(); });
}

void ObjectDrag::onCompleteMove() {
    Log::debug("{}: goBackComplete", object().name);
    // Puts the object exactly on the base point, even if that was changed while the tween ran.
    object().setLocalPosition(basePosition);
    isBack = false;
    callIfSet(onBackAction, objectId());
}

void ObjectDragAxis::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("dragTo", dragTo);
    fields.add("dragToSet", dragToSet);
    fields.add("mirror", mirror);
    fields.add("backTime", backTime);
}

void ObjectDragAxis::onStart() {
    basePos = object().localPosition();
    if (dragToSet.empty()) dragToSet = {dragTo};
    // Taken in the parent's space because release compares it with local distances. A first rail
    // of length 100 gives 20.
    minBaseDist = JUNCTION_SHARE * length(inParentSpace(dragToSet.front()));
}

void ObjectDragAxis::Update_This() {
    if (isBack) return;
    const Vec2 touch = getTouchPointScreen();
    const bool dragging = startTouchPos != NULL_VECTOR2;
    // Losing the main camera ends a drag just as lifting the finger does, since follow cannot work
    // without it.
    if (touch == NULL_VECTOR2 || !Camera::main()) {
        if (dragging) release();
    } else if (dragging) {
        follow(touch);
    } else if (isTouchID(objectId())) {
        grab(touch);
    }
}

void ObjectDragAxis::grab(Vec2 screenPoint) {
    startTouchPos = screenPoint;
    lastPos = object().localPosition();
    // The depth at which screen points are turned into world points for the whole drag.
    camDist = distance(Camera::main()->object().position(), object().position());
}

void ObjectDragAxis::follow(Vec2 screenPoint) {
    const Camera& camera = *Camera::main();
    const Vec3 move =
        camera.screenToWorld({screenPoint, camDist}) - camera.screenToWorld({startTouchPos, camDist});
    // A zero axis means that no rail is chosen yet. Once chosen, the rail stays for the rest of
    // the drag, whatever way the finger turns.
    if (currAxis == Vec3(0)) currAxis = getNearAxis(move);
    object().setLocalPosition(lastPos + getDV(lastPos, inParentSpace(project(move, currAxis))));
}

void ObjectDragAxis::release() {
    callIfSet(onReleaseAction, objectId());
    startTouchPos = NULL_VECTOR2;
    if (backTime >= 0) {
        isBack = true;
        Tween::moveLocalTo(object(), basePos, backTime).ease(Ease::Linear).then(*this, [this] {
            onBackComplete();
        });
    } else if (distance(object().localPosition(), basePos) <= minBaseDist) {
        currAxis = Vec3(0);
    }
}

void ObjectDragAxis::onBackComplete() {
    object().setLocalPosition(basePos);
    currAxis = Vec3(0);
    isBack = false;
}

// Returns zero while the move is too short to judge: under 5 for a first rail of length 100. A
// single rail is taken whatever the direction. Among several, the one along which the move reaches
// furthest wins: a move of (3, 8) scores 3 on (100, 0) and 8 on (0, 50), so the second is chosen.
// If the move points away from them all, the result is zero and the next frame tries again.
Vec3 ObjectDragAxis::getNearAxis(Vec3 move) const {
    if (length(move) < CHOOSING_SHARE * length(dragToSet.at(0))) return Vec3(0);
    if (dragToSet.size() == 1) return dragToSet.front();

    Vec3 nearest{0};
    float furthest = 0;
    for (const Vec3& axis : dragToSet) {
        const float along = dot(move, unit(axis));
        if (along <= furthest) continue;
        furthest = along;
        nearest = axis;
    }
    return nearest;
}

// Cuts the move `dv` so that the object stays on its rail. With the base at 0, a rail of 100 and
// the object at 90, a move of 30 would reach 120 and is cut to 10. Behind the base point the
// object is held at the base, or with `mirror` may go as far as the rail is long.
Vec3 ObjectDragAxis::getDV(Vec3 pos, Vec3 dv) const {
    const Vec3 rail = inParentSpace(currAxis);
    const Vec3 offset = pos + dv - basePos;
    const float side = signOf(dot(offset, rail));
    if (side < 0 && !mirror) return basePos - pos;
    return length(offset) > length(rail) ? basePos + side * rail - pos : dv;
}

Vec3 ObjectDragAxis::inParentSpace(Vec3 worldOffset) const {
    const Ref<Object> parent = object().parent();
    return parent ? parent->offsetToLocal(worldOffset) : worldOffset;
}

void ObjectDragUI::describe(Fields& fields) {
    fields.add("backSpeed", backSpeed);
    fields.add("range", range);
    fields.operation("SetBack", [this] { SetBack(); });
}

bool ObjectDragUI::IsTouched() {
    isTouched = isTouched && isPointerDown();
    return isTouched;
}

void ObjectDragUI::SetBack() {
    // A tween still running would carry the object away from the base point again.
    if (std::exchange(isBack, false)) Tween::stop(object());
    object().setPosition(basePosition);
}

void ObjectDragUI::SetScreenPosition(Vec2 posScreen) {
    const Vec2 wanted = Vec2(startPosition) + (posScreen - startScreenPos);
    const Vec2 limited = clampInto(wanted, basePosition, range);
    // A negative width or height lifts the limit on that axis, and the clamped value is then not
    // used. Zero pins the axis.
    object().setPosition(
        {range.width < 0 ? wanted.x : limited.x, range.height < 0 ? wanted.y : limited.y, startPosition.z});
}

void ObjectDragUI::SetSkin(std::string_view itemName) {
    Log::debug("SetSkin: {}", itemName);
    const Ref<Image> image = object().get<Image>();
    if (!image) return;
    image->picture = findAsset<Picture>(fmt::format("items/{}", itemName));
    Log::debug("spr={}", image->picture ? itemName : "NULL");
}

Vec2 ObjectDragUI::GetSize() const {
    const Ref<Image> image = object().get<Image>();
    return image ? image->naturalSize() : Vec2(0);
}

void ObjectDragUI::onPointerDown(const Pointer&) {
    // A press on the way back is ignored, or the drag and the tween would both move the object.
    if (isDrag || isBack) return;
    callIfSet(onTouchAction, object().id());
    if (!alive()) return;

    startScreenPos = input().mousePosition();
    // Remembered so that release can put the object back under it.
    parent = object().parent();
    // The canvas's last child is drawn on top.
    if (const Ref<Canvas> canvas = parent ? parent->getAbove<Canvas>() : nullptr)
        object().setParent(canvas->object());
    startPosition = object().position();
    // Only the first press sets the base point. Later ones may find the object where an earlier
    // drag left it.
    if (!std::exchange(basePositionStored, true)) basePosition = startPosition;
    isDrag = true;
}

void ObjectDragUI::onPointerClick(const Pointer&) {
    callIfSet(onTapAction, object().id());
}

void ObjectDragUI::onFrame() {
    if (!isDrag) return;
    // Asking for the pointer on each frame notices the release wherever it happens, not only over
    // this object.
    isPointerDown() ? SetScreenPosition(input().mousePosition()) : release();
}

void ObjectDragUI::release() {
    if (!isDrag) return;
    // The flags change before the callback, so the code it calls finds the drag already over.
    isTouched = isDrag = false;
    isBack = true;
    callIfSet(onReleaseAction, object().id());
    if (!alive()) return;

    if (parent) object().setParent(parent);
    // Without a speed the object stays where it was dropped. Close to the base point it jumps
    // there with no tween.
    if (backSpeed <= 0 || !IsFar()) return OnBackComplete();
    const Vec3 target{Vec2(basePosition), object().position().z};
    // The time follows from the distance: 300 units at a speed of 600 take half a second.
    Tween::moveTo(object(), target, distance(object().position(), target) / backSpeed)
        .ease(Ease::Linear)
        .then(*this, [this] { OnBackComplete(); });
}

// Far means more than half the width sideways or more than the full height up or down: for a
// picture of 80 by 40, over 40 either way.
bool ObjectDragUI::IsFar() const {
    const Vec2 size = GetSize() == Vec2(0) ? BLANK_SIZE : GetSize();
    const Vec2 away = glm::abs(object().xy() - Vec2(basePosition));
    return away.x > size.x / 2 || away.y > size.y;
}

void ObjectDragUI::OnBackComplete() {
    isBack = false;
    if (backSpeed > 0) object().setXY(basePosition);
    callIfSet(onBackCompleteAction, object().id());
}

void ObjectDoor::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("onSlideMessage", onSlideMessage);
    fields.add("toActionLength", toActionLength);
    fields.add("slideDirection", slideDirection);
    fields.add("scaleTo", scaleTo);
    fields.add("openTime", openTime);
}

void ObjectDoor::onStart() {
    // Moved out of `audioAction`, so that the sound is kept for open to play.
    audioOpen = std::exchange(audioAction, nullptr);
}

void ObjectDoor::onTouchAction() {
    // Only the first call of a touch sets the start of the slide. Update_This makes ready for the
    // next one when no touch is left.
    if (!std::exchange(isDrug, true)) firstTouchPos = getTouchPoint();
}

void ObjectDoor::Update_This() {
    if (!isGlobalTouch()) isDrug = false;
}

void ObjectDoor::onGlobalSlideAction(Vec2) {
    const Ref<Collider> collider = object().get<Collider>();
    // open switches the collider off, so the rest of the same slide cannot open the door twice.
    if (!isDrug || !collider || !collider->enabled()) return;
    const Vec2 slide = getTouchPoint() - firstTouchPos;
    if (length(slide) < toActionLength) return;

    const float direction = slideDirection > 0 ? wrapAngle(angleOf(slide)) : angleOf(slide);
    const float miss = std::abs(angleFromTo(slideDirection, direction));
    Log::debug("onSlideAction: dir={}, slideDir={}, d={}", direction, slideDirection, miss);
    // With a `slideDirection` of 90, a slide at 130 degrees misses by 40 and opens the door; one
    // at 135 does not.
    if (miss < DOOR_TOLERANCE) open();
}

void ObjectDoor::open() {
    SendMessage(onSlideMessage);
    // The answer to the message may have deleted the door.
    if (!alive()) return;
    Tween::scaleTo(object(), scaleTo, openTime);
    enableCollider(object(), false);
    playAudioClip(audioOpen);
}
