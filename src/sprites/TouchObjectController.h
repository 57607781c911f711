#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "sprites/TouchObject.h"

/// Finds out once a frame, before any frame step, what lies under the fingers or the held mouse.
/// `TouchObject` makes the one that there is, and explains its queries.
///
/// A finger or click that lands on a canvas button belongs to that button until it lifts, and is left out.
class TouchObjectController final : public Component {
public:
    /// The one controller, made if need be. Touches are sampled only from then on.
    static const TouchObjectController& need();

    static constexpr std::string_view TOUCH_MOUSE = "TOUCH_MOUSE";
    static constexpr std::string_view TOUCH_FINGER = "TOUCH_FINGER";

    /// One of the two, fingers first; empty without input.
    static std::string_view getTouchState();

    bool isGlobalTouch() const { return globalTouch; }
    bool isTouchID(int id) const;
    bool isTapID(int id) const;
    bool isTapID() const { return !tapIDs.empty(); }
    bool isSlideID(int id) const;
    /// In screen pixels; zero when nothing slides.
    Vec2 slideSize() const { return slide; }

    Vec2 getTouchPointScreen() const;
    Vec2 getTouchPoint() const;
    std::span<const Vec2> getTouchPointList() const { return touchedPosList; }
    std::vector<int> getTouchedIds() const { return touchIDs; }
    std::vector<Ref<Object>> getTouchedObjects() const { return touchObjs; }

    int hitID(Vec2 screenPoint) const;
    Ref<Object> hitObject(Vec2 screenPoint, float radius = 0) const;

private:
    void onCreate() override;

    void sample();
    void sampleFingers();
    void sampleMouse();
    /// Notes the point and the object under it, and gives that object's id.
    int touchAt(Vec2 screenPoint);

    // Each holds at most `FINGER_NUMBER` entries.
    std::vector<Ref<Object>> touchObjs;
    std::vector<int> touchIDs;
    std::vector<int> tapIDs;
    std::vector<int> slideIDs;

    Vec2 slide{0};
    std::vector<Vec2> touchedPosList;
    Vec2 lastMouseTouch = TouchObject::NULL_VECTOR2;
    bool globalTouch = false;
};
