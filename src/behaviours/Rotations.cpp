/*
 * Turns objects on taps, messages, drags or by themselves, and runs a puzzle built from tapped
 * pieces. The timed turns store the moment they began and refuse a new one while it lasts. The two
 * drag-driven classes store the angle and pointer position at the start of the drag, and in each
 * frame turn by what is still lacking, so errors don't add up. The puzzle gives its children tap
 * rotors, polls them until none is turned away, then drops its list and makes every child pulse.
 */
#include "behaviours/Rotations.h"

#include <algorithm>
#include <cmath>

#include "behaviours/Scales.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"

namespace {

/// The share of the delay between two taps that a rotor's turn takes.
constexpr float TURN_SHARE = 0.9f;

constexpr std::string_view FIXED_PIPE_TAG = "STATIC";
constexpr float PIPE_DELAY = 0.5f;
constexpr float PIPE_PULSE_SCALE = 1.2f;
constexpr float PIPE_PULSE_SECONDS = 0.5f;

Ease turnEase(bool linear) {
    return linear ? Ease::Linear : Ease::SineInOut;
}

/// Whether something that began at `startTime`, which is negative for never, still lasts.
bool lasts(double startTime, float seconds) {
    return startTime >= 0 && since(startTime) <= seconds;
}

float worldAngleOf(const Object& object) {
    return toEuler(object.rotation()).z;
}

/// By how many degrees a point has gone round `centre`.
float sweep(Vec2 centre, Vec2 from, Vec2 to) {
    // The difference isn't reduced to a single turn, so it can be 360 too much or too little when
    // the point crosses the place where angleOf() jumps.
    return angleOf(to - centre) - angleOf(from - centre);
}

// A turn of 300 becomes -60. Turns below -180 pass unchanged, which does no harm where the turn is
// applied at once, as the end position is the same.
float shortened(float turn) {
    return turn > 180 ? turn - 360 : turn;
}

/// Straight lines through the zeros and peaks of the sine.
float triangleWave(float periods) {
    // Within one period 0.125 gives 0.5, 0.25 the peak of 1, 0.5 gives 0, 0.75 gives -1 and 0.875
    // gives -0.5.
    const float quarters = 4 * glm::fract(periods);
    if (quarters > 3) return quarters - 4;
    return quarters > 1 ? 2 - quarters : quarters;
}

}  // namespace

void ObjectRotate::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("startOnAwake", startOnAwake);
    fields.add("messageToStart", messageToStart);
    fields.add("rotationTime", rotationTime);
    fields.add("rotationNumber", rotationNumber);
    fields.add("loop", loop);
    fields.add("linear", linear);
    fields.add("dir", dir);
    fields.operation("activate", [this] { activate(); });
}

void ObjectRotate::onStart() {
    if (startOnAwake) activate();
}

void ObjectRotate::CatchMessage(std::string_view message) {
    if (message == messageToStart) activateOnTap();
}

void ObjectRotate::activate() {
    // A startTime of -1 counts as no spin, so the first call gets through.
    if (!lasts(startTime, rotationTime)) spin();
}

void ObjectRotate::spin() {
    startTime = now();
    // Two turns with a dir of -1 make -720 degrees.
    const float degrees = 360 * rotationNumber * static_cast<float>(dir);
    if (loop) {
        Tween::spin(object(), degrees, rotationTime);
    } else {
        Tween::turnBy(object(), degrees, rotationTime).ease(turnEase(linear)).then(*this, [this] {
            onComplete();
        });
    }
}

void ObjectRotate::onComplete() {
    // Calls spin() and not activate(), because lasts() still counts the very last moment as part
    // of the old turn.
    if (loop) spin();  // it was set while the object turned
}

void ObjectRotor::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("messageToStart", messageToStart);
    fields.add("messageToStop", messageToStop);
}

void ObjectRotor::onStart() {
    if (messageToStart.empty()) started = true;
}

void ObjectRotor::CatchMessage(std::string_view message) {
    if (message == messageToStart) started = true;
    // Stopping only bars new drags: one under way goes on, since Update_This() looks at touched
    // alone. This test comes last, so a text used for both messages leaves the rotor stopped.
    if (message == messageToStop) started = false;
}

void ObjectRotor::onTouchAction() {
    // NULL_VECTOR2 means that there is no touch. The test of touched keeps the starting point and
    // angle fixed for the whole drag.
    if (!started || touched || getTouchPointScreen() == NULL_VECTOR2) return;
    Log::debug("{} touched", object().name);
    touched = true;
    startTouchPos = getTouchPointScreen();
    startAngle = worldAngleOf(object());
}

void ObjectRotor::Update_This() {
    if (!touched) return;
    const Ref<Camera> camera = Camera::main();
    if (!camera || getTouchPointScreen() == NULL_VECTOR2) {
        touched = false;
        startTouchPos = NULL_VECTOR2;
        return;
    }
    // Measures the whole drag from its first point, not the step since the last frame. If it began
    // at 30 degrees, the finger has gone round by 50 and the object stands at 60, the turn is 30 +
    // 50 - 60 = 20.
    const float delta = sweep(object().xy(), camera->screenToWorld({startTouchPos, 0}), getTouchPoint());
    const float turn = shortened(startAngle + delta - worldAngleOf(object()));
    object().rotate(Z_AXIS, turn);
    Log::debug("{} angle={}", turn, delta);
}

void ObjectRotorTap::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("onZeroMessage", onZeroMessage);
    fields.add("angleStep", angleStep);
    fields.add("delayTap", delayTap);
    fields.add("linear", linear);
    fields.add("randomStartRotation", randomStartRotation);
    fields.add("blockOnZero", blockOnZero);
    fields.operation("activate", [this] { activate(); });
}

void ObjectRotorTap::onStart() {
    if (!randomStartRotation) return;
    // Gives 90 or 180. These angles count from the scene's own rotation, which is 0 here whatever
    // the object's real angle. lastRotation stays 0, so no zero message goes out before the first
    // tap.
    thisRotation = 90 * static_cast<float>(dice().below(1, 3));
    object().rotate(Z_AXIS, thisRotation);
}

bool ObjectRotorTap::isTurning() const {
    return lasts(startTime, delayTap);
}

void ObjectRotorTap::activate() {
    if (isTurning()) return;
    startTime = now();
    Log::debug("{} vs {}", thisRotation, startRotation);
    lastRotation = thisRotation;
    // The count moves on at once, while the object is still turning. It is later compared exactly
    // with startRotation, so the steps have to close the circle without rounding: from 180, two
    // steps of 90 do.
    thisRotation = wrapAngle(thisRotation + angleStep);
    // With a delay of 1 second the turn takes 0.9, so the object is at rest before isTurning()
    // ends and the zero is reported.
    Tween::turnBy(object(), angleStep, TURN_SHARE * delayTap).ease(turnEase(linear));
}

void ObjectRotorTap::Update_This() {
    // Passes only when the object rests at its zero and the last tap began elsewhere. Setting
    // lastRotation below makes the message go out once for each arrival.
    if (isRotated() || lastRotation == startRotation) return;
    Log::debug("thisRotation={}, startRotation={}", thisRotation, startRotation);
    lastRotation = thisRotation;
    SendMessage(onZeroMessage);
    if (blockOnZero) enableCollider(object(), false);
}

void ObjectPipeline::describe(Fields& fields) {
    ObjBase::describe(fields);
    fields.add("onCompleteMessage", onCompleteMessage);
}

void ObjectPipeline::onCreate() {
    // The list must exist even if it stays empty, because an absent one means that the puzzle is
    // solved.
    pipes.emplace();
    for (const Ref<Object>& child : object().children()) {
        if (child->tag == FIXED_PIPE_TAG) continue;
        // The pipes of a clone have their rotors already, and a second one would turn them twice.
        ObjectRotorTap& pipe = child->getOrAdd<ObjectRotorTap>();
        pipe.randomStartRotation = true;
        pipe.delayTap = PIPE_DELAY;
        pipes->emplace_back(pipe);
    }
}

void ObjectPipeline::onFrame() {
    // A pipe still turning counts as astray, so the puzzle waits for the last turn to end. A pipe
    // that no longer exists doesn't hold it up, and an empty list counts as solved.
    const auto isAstray = [](const Ref<ObjectRotorTap>& pipe) { return pipe && pipe->isRotated(); };
    if (pipes && std::ranges::none_of(*pipes, isAstray)) onComplete();
}

void ObjectPipeline::onComplete() {
    // Comes first, so that onFrame() can't complete the puzzle a second time.
    pipes.reset();
    SendMessage(onCompleteMessage);
    // Takes in the fixed pipes too, which were left out of the list.
    for (const Ref<Object>& child : object().children()) {
        addScaler(*child);
        enableCollider(*child, false);
    }
}

void ObjectPipeline::addScaler(Object& obj) {
    ObjectScale& pulse = obj.add<ObjectScale>();
    // ObjectScale reads this in its start step, so it has to be set as soon as the component is
    // added.
    pulse.startOnAwake = true;
    pulse.scaleTo = PIPE_PULSE_SCALE;
    pulse.scaleTime = PIPE_PULSE_SECONDS;
}

void ObjectRotateUI::describe(Fields& fields) {
    fields.operation<bool>("Lock", [this](bool locked) { Lock(locked); });
    fields.operation("Unlock", [this] { Unlock(); });
}

Vec2 ObjectRotateUI::TouchPos() {
    return input().mousePosition();
}

Vec2 ObjectRotateUI::ScreenToLocal(Vec2 screenPoint) const {
    const Ref<Canvas> canvas = object().getAbove<Canvas>();
    // Without a canvas above, the point comes back unchanged.
    return canvas ? Vec2(canvas->object().toLocal({screenPoint, 0})) : screenPoint;
}

void ObjectRotateUI::onPointerDown(const Pointer&) {
    // A second press during a drag must not move the starting point.
    if (dragging) return;
    dragging = true;
    lastTouchPos = TouchPos();
    startAngle = worldAngleOf(object());
}

void ObjectRotateUI::onFrame() {
    // A lock doesn't end the drag. When it is lifted with the pointer still down, the wheel
    // catches up with the whole movement at once.
    if (dragging && !isLocked) UpdateRotation();
}

void ObjectRotateUI::UpdateRotation() {
    // An element's world position is a screen point, so the centre takes the same way as the pointer.
    const float delta =
        sweep(ScreenToLocal(object().xy()), ScreenToLocal(lastTouchPos), ScreenToLocal(TouchPos()));
    const float angle = startAngle + delta - worldAngleOf(object());
    if (angle == 0) return;
    // Listeners hear of the turn before it is made, and get the angle unshortened.
    onRotate.raise(angle);
    object().rotate(Z_AXIS, shortened(angle));
}

void ObjectShaker::describe(Fields& fields) {
    TouchObject::describe(fields);
    fields.add("messageToStart", messageToStart);
    fields.add("messageToStop", messageToStop);
    fields.add("angleMax", angleMax);
    fields.add("shakeTime", shakeTime);
    fields.add("shakeNum", shakeNum);
    fields.add("dir", dir);
    fields.add("startOnAwake", startOnAwake);
    fields.add("loop", loop);
    fields.add("linear", linear);
    fields.add("half", half);
    fields.operation("stopShake", [this] { stopShake(); });
}

void ObjectShaker::onStart() {
    if (startOnAwake) startShake();
}

void ObjectShaker::CatchMessage(std::string_view message) {
    // The test of isON keeps activateOnTap() from running at all during a shake, where
    // startShake() would only refuse the new run.
    if (message == messageToStart && !isON) activateOnTap();
    if (message == messageToStop) stopShake();
}

void ObjectShaker::startShake() {
    if (isON) return;
    isON = true;
    startTime = now();
    startRotation = object().localRotation();
    // A dir other than 0 goes into the angle as a factor, so 1 and -1 leave angleMax as it is.
    dirSign = dir != 0 ? dir : dice().sign();
}

void ObjectShaker::stopShake() {
    isON = false;
    if (startRotation) object().setLocalRotation(*startRotation);
}

void ObjectShaker::Update_This() {
    if (!isON) return;
    const float time = since(startTime);
    // Comes before the division below, so a shakeTime of 0 ends the run without dividing by it.
    if (time >= shakeTime) {
        stopShake();
        // stopShake() has just put the object back, so the new run starts from the same rotation
        // and loops don't drift. With a dir of 0 the side is drawn anew.
        if (loop) startShake();
        return;
    }
    // Each frame starts again from the stored rotation, or the swings would pile up. The turn is
    // then put in front of the world rotation, which makes it go about the world's z axis, however
    // the object is tilted.
    object().setLocalRotation(*startRotation);
    object().setRotation(turnAbout(-Z_AXIS, angleAt(time / shakeTime)) * object().rotation());
}

float ObjectShaker::angleAt(float share) const {
    const float swings = shakeNum * share;
    if (linear) return dirSign * angleMax * triangleWave(swings);
    // For one swing of 45 degrees, a quarter of the run gives 45 * 0.75 = 33.75, and three
    // quarters give -11.25, or 11.25 with half. In a loop the factor stays 1, so the runs join
    // without a jump in strength.
    const float angle = dirSign * angleMax * (loop ? 1 : 1 - share) * std::sin(2 * PI * swings);
    return half ? std::abs(angle) * dirSign : angle;
}
