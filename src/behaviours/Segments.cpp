/*
 * Runs a swap puzzle, a check that parts have come together, and a touch-driven spin. The puzzle
 * stores where each child stands, shuffles them, and then in each frame tests for completion
 * before it reads the touch. Whether a segment is held decides if a touch picks one up or drags
 * it, and if the end of a touch swaps anything. The parts gather their peers once at the start and
 * measure distances until their message has gone out.
 */
#include "behaviours/Segments.h"

#include <algorithm>
#include <utility>

#include "platform/base/Callback.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "sprites/TouchObjectController.h"

namespace {

/// A segment this near to its home is at home.
constexpr float HOME_DISTANCE = 10;
/// How much nearer to the camera a segment comes when it is picked up.
constexpr float LIFT = 5;
/// A touch point further out than this stands for no touch.
constexpr float FARTHEST_TOUCH = 10'000;
/// Segments whose homes all lie together are at home in any order, so shuffling has to give up.
constexpr int MOST_SHUFFLES = 64;

constexpr float ANY_DISTANCE = 100'000;
constexpr Vec3 TOUCH_TORQUE{0, 0, 100};

void swapPlaces(Object& a, Object& b) {
    const Vec3 place = a.position();
    a.setPosition(b.position());
    b.setPosition(place);
}

}  // namespace

void ObjectPuzzle::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("onCompleteAudio", onCompleteAudio);
    fields.add("onCompleteMessage", onCompleteMessage);
    fields.add("onCompleteFadeTime", onCompleteFadeTime);
    fields.operation("mixSegs", [this] { mixSegs(); });
}

void ObjectPuzzle::onStart() {
    TouchObjectController::need();
    for (const Ref<Object>& child : GetChilds()) {
        // Only x and y are kept as the home, so a change of depth through lifting or swapping
        // never counts against completion.
        segs.push_back({child, child->xy()});
        ensureCollider(*child);
    }
    mixSegs();
}

void ObjectPuzzle::forgetDeleted() {
    std::erase_if(segs, [](const Segment& seg) { return !seg.object; });
}

void ObjectPuzzle::mixSegs() {
    forgetDeleted();
    // A single segment is at home in any shuffle, and with none there is nothing to pick from.
    if (segs.size() < 2) return;
    for (int shuffles = 0; shuffles < MOST_SHUFFLES; ++shuffles) {
        // The partner may be the segment itself or one that has already been swapped, so a pass
        // can end with all of them at home. That is why the result is tested and the pass
        // repeated.
        for (const Segment& seg : segs) swapPlaces(*seg.object, *dice().pick(segs).object);
        if (!checkAssembled()) return;
    }
}

bool ObjectPuzzle::checkAssembled() const {
    // A deleted segment counts as being at home, so it can't block completion.
    return std::ranges::all_of(segs, [](const Segment& seg) {
        return !seg.object || distance(seg.object->xy(), seg.home) <= HOME_DISTANCE;
    });
}

void ObjectPuzzle::onFrame() {
    if (complete) return;
    if (checkAssembled()) onComplete();
    forgetDeleted();
    if (TouchObject::isGlobalTouch()) {
        segSelected ? drag() : pickUp();
    } else if (segSelected) {
        letGo();
    }
}

void ObjectPuzzle::pickUp() {
    const auto touched = std::ranges::find_if(
        segs, [](const Segment& seg) { return TouchObject::isTouchID(seg.object->id()); });
    if (touched == segs.end()) return;
    segSelected = touched->object;
    // Taken before the lift, so that the partner in a swap gets the original depth and not one
    // that is 5 nearer.
    posSelected = segSelected->position();
    lastTouchPos = TouchObject::getTouchPoint();
    // The other segments can't be hit while one is held. letGo turns all colliders on again.
    for (const Segment& seg : segs) enableCollider(*seg.object, seg.object == segSelected);
    segSelected->moveBy(-LIFT * Z_AXIS);
}

void ObjectPuzzle::drag() {
    const Vec2 point = TouchObject::getTouchPoint();
    // lastTouchPos stays as it was, so the next usable point makes up for the skipped frames: from
    // x = 100 to x = 130 the segment moves by 30.
    if (length(point) >= FARTHEST_TOUCH) return;
    segSelected->moveBy({point - lastTouchPos, 0});
    lastTouchPos = point;
}

void ObjectPuzzle::letGo() {
    // Has to run while segSelected is still set, since it returns at once without it.
    onRelease();
    for (const Segment& seg : segs) enableCollider(*seg.object, true);
    segSelected = nullptr;
}

void ObjectPuzzle::onRelease() {
    if (!segSelected) return;
    const Ref<BoxCollider> box = segSelected->get<BoxCollider>();
    if (!require(box, "BoxCollider of " + segSelected->name)) return;
    // Only the held segment's box counts. If it measures 80 by 60, the other's position must be
    // less than 40 away in x and less than 30 in y.
    const Vec3 reach = box->size() / 2.0f;
    // Searching from the back means that the last match in the list wins, not the nearest.
    const auto target = std::find_if(segs.rbegin(), segs.rend(), [&](const Segment& seg) {
        if (!seg.object || seg.object == segSelected) return false;
        const Vec2 apart = abs(seg.object->xy() - segSelected->xy());
        return apart.x < reach.x && apart.y < reach.y;
    });
    if (target == segs.rend()) return;
    segSelected->setPosition(target->object->position());
    target->object->setPosition(posSelected);
}

void ObjectPuzzle::onComplete() {
    complete = true;
    SendMessage(onCompleteMessage);
    if (alive()) callIfSet(onCompleteAction);
    forgetDeleted();
    if (onCompleteFadeTime > 0) {
        for (const Segment& seg : segs) Tween::fadeTo(*seg.object, 0, onCompleteFadeTime).ease(Ease::Linear);
    }
    playAudio(onCompleteAudio);
}

void ObjectPart::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("okMessage", okMessage);
    fields.add("partKey", partKey);
    fields.add("okDXY", okDXY);
}

void ObjectPart::onStart() {
    if (okDXY.x < 0) okDXY.x = ANY_DISTANCE;
    if (okDXY.y < 0) okDXY.y = ANY_DISTANCE;
    if (okMessage.empty()) return;
    for (const Ref<ObjectPart>& part : scene().findAll<ObjectPart>()) {
        if (part.get() != this && part->partKey == partKey) parts.emplace_back(part->object());
    }
}

void ObjectPart::onFrame() {
    if (okMessage.empty()) return;
    // Collects the largest gap of each axis, maybe from different parts: gaps of (3, 8) and (6, 2)
    // give (6, 8), and okDXY must cover both numbers.
    Vec2 apart(0);
    for (const Ref<Object>& part : parts) {
        if (part) apart = max(apart, abs(part->xy() - object().xy()));
    }
    if (apart.x <= okDXY.x && apart.y <= okDXY.y) SendMessage(std::exchange(okMessage, {}));
}

void ObjectRigid::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("delayAnimation", delayAnimation);
}

void ObjectRigid::onTouchAction() {
    const Ref<RigidBody> body = object().get<RigidBody>();
    // dTime starts at 0 and is capped at delayAnimation, so the first push waits out the delay
    // too, while a delay of 0 holds nothing back.
    if (!require(body, "RigidBody") || dTime < delayAnimation) return;
    body->addTorque(TOUCH_TORQUE);
    dTime = 0;
    Log::debug("rigid torqued");
}

void ObjectRigid::Update_This() {
    dTime = std::min(dTime + dt(), delayAnimation);
}
