/*
 * Samples the touch input once a frame and keeps the result for queries. `sample` first settles
 * which presses belong to canvas buttons, then empties the id lists and fills them from the
 * fingers or, without any on the scene, from the held mouse. `touchAt` turns each point into a
 * world point and an object id, with 0 for nothing hit. `getTouchState` and `getTouchPointScreen`
 * read the input directly, while the id lists and `slideSize` hold what the last sample found.
 */
#include "sprites/TouchObjectController.h"

#include <algorithm>

#include "core/Resident.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace {

/// A finger slides when it moves more pixels than this in a frame.
constexpr float SLIDE_THRESHOLD = 10;

// Later entries are dropped once the list is full; an object under two fingers takes two places.
template <class T>
void addIfRoom(std::vector<T>& list, const T& value) {
    if (list.size() < TouchObject::FINGER_NUMBER) list.push_back(value);
}

bool holds(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// The fingers, and the mouse, whose last press landed on a canvas button.
struct OnButtons {
    std::vector<int> fingers;
    bool mouse = false;
};

bool isButtonAt(Vec2 screenPoint) {
    const Ref<Object> receiver = EventSystem::receiverAt(screenPoint);
    return receiver && receiver->get<Button>();
}

void noteButtonPresses() {
    OnButtons& onButtons = engine().state<OnButtons>();
    // Forgets a finger that is gone, and one that begins again under the same id, which the loop
    // below then judges afresh.
    std::erase_if(onButtons.fingers, [](int id) {
        return std::ranges::none_of(input().touches(), [id](const Touch& touch) {
            return touch.id == id && touch.phase != Touch::Phase::Began;  // a new finger may reuse the id
        });
    });
    for (const Touch& touch : input().touches()) {
        if (touch.phase == Touch::Phase::Began && isButtonAt(touch.position))
            onButtons.fingers.push_back(touch.id);
    }
    // Set only at the press, so dragging off the button doesn't turn the held mouse into a touch
    // of the scene.
    if (input().mousePressed()) onButtons.mouse = isButtonAt(input().mousePosition());
}

bool isOnScene(const Touch& touch) {
    return !holds(engine().state<OnButtons>().fingers, touch.id);
}

Vec2 toWorld(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::main();
    return camera ? Vec2(camera->screenToWorld({screenPoint, 0})) : TouchObject::screenToWorld2(screenPoint);
}

}  // namespace

const TouchObjectController& TouchObjectController::need() {
    Ref<TouchObjectController>& kept = TouchObject::touchObjectController();
    if (!kept) kept = Object::create("TOUCH_OBJECT_CONROLLER").add<TouchObjectController>();
    return *kept;
}

std::string_view TouchObjectController::getTouchState() {
    if (std::ranges::any_of(input().touches(), isOnScene)) return TOUCH_FINGER;
    return input().mouseHeld() && !engine().state<OnButtons>().mouse ? TOUCH_MOUSE : std::string_view();
}

bool TouchObjectController::isTouchID(int id) const {
    return holds(touchIDs, id);
}

bool TouchObjectController::isTapID(int id) const {
    return holds(tapIDs, id);
}

bool TouchObjectController::isSlideID(int id) const {
    return holds(slideIDs, id);
}

Vec2 TouchObjectController::getTouchPointScreen() const {
    const std::string_view state = getTouchState();
    // The search can't fail, as `TOUCH_FINGER` means that such a finger exists.
    if (state == TOUCH_FINGER) return std::ranges::find_if(input().touches(), isOnScene)->position;
    return state == TOUCH_MOUSE ? input().mousePosition() : TouchObject::NULL_VECTOR2;
}

Vec2 TouchObjectController::getTouchPoint() const {
    return toWorld(getTouchPointScreen());
}

int TouchObjectController::hitID(Vec2 screenPoint) const {
    const Ref<Object> hit = hitObject(screenPoint);
    return hit ? hit->id() : 0;
}

Ref<Object> TouchObjectController::hitObject(Vec2 screenPoint, float radius) const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return nullptr;
    const Ray ray = camera->screenRay(screenPoint);
    const auto hit = radius > 0 ? physics().sphereCast(ray, radius) : physics().raycast(ray);
    return hit ? hit->object : nullptr;
}

void TouchObjectController::onCreate() {
    object().add<Resident>();
    engine().onSampleInput.subscribe(*this, [this] { sample(); });
}

void TouchObjectController::sample() {
    // Comes first because `getTouchState` leaves out the presses noted here.
    noteButtonPresses();
    slide = Vec2(0);
    touchObjs.clear();
    touchIDs.clear();
    tapIDs.clear();
    slideIDs.clear();

    const std::string_view state = getTouchState();
    globalTouch = !state.empty();
    if (globalTouch) touchedPosList.clear();
    if (state == TOUCH_FINGER) sampleFingers();
    if (state == TOUCH_MOUSE) sampleMouse();
    // Otherwise the next press would slide from where the last one ended.
    if (!globalTouch) lastMouseTouch = TouchObject::NULL_VECTOR2;
}

void TouchObjectController::sampleFingers() {
    for (const Touch& touch : input().touches()) {
        if (!isOnScene(touch)) continue;
        const int id = touchAt(touch.position);
        if (id != 0) addIfRoom(touchIDs, id);
        // Id 0 is kept here, unlike above, so that `isTapID()` also reports a tap on nothing.
        if (touch.phase == Touch::Phase::Began) addIfRoom(tapIDs, id);
        if (touch.phase == Touch::Phase::Moved && length(touch.delta) > SLIDE_THRESHOLD) {
            addIfRoom(slideIDs, id);
            // With several sliding fingers, the last one in the input's order sets `slide` for
            // all.
            slide = touch.delta;
        }
    }
}

void TouchObjectController::sampleMouse() {
    const Vec2 position = input().mousePosition();
    const int id = touchAt(position);
    touchIDs.push_back(id);
    slideIDs.push_back(id);
    if (input().mousePressed()) tapIDs.push_back(id);
    // The first frame of a press has no earlier point and leaves `slide` at zero; from (100, 50)
    // to (104, 50) it is (4, 0).
    if (lastMouseTouch != TouchObject::NULL_VECTOR2) slide = position - lastMouseTouch;
    lastMouseTouch = position;
}

int TouchObjectController::touchAt(Vec2 screenPoint) {
    // Noted before the hit test, so a touch on nothing has its point in the list too.
    touchedPosList.push_back(toWorld(screenPoint));
    const Ref<Object> hit = hitObject(screenPoint);
    if (!hit) return 0;
    addIfRoom(touchObjs, hit);
    return hit->id();
}
