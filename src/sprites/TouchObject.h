#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/ObjBase.h"
#include "platform/audio/AudioClip.h"

class TouchObjectController;

/// The base of all that answers a finger or the mouse. It hears only of hits on a collider of its own object,
/// not of a child's.
///
///     touch  every frame with a finger, or the held mouse, on the object
///     tap    the frame in which the finger lands on it, or the button goes down
///     slide  a finger on it moved more than 10 pixels in this frame, or the held mouse moved at all
///
/// While it is frozen or input is locked no hook runs, not even `Update_This`.
class TouchObject : public ObjBase {
public:
    /// The most fingers that count at once.
    static constexpr size_t FINGER_NUMBER = 2;
    /// Stands for "no point".
    static constexpr Vec2 NULL_VECTOR2{1e8f, 1e8f};

    std::string onTapMessage;
    Asset<AudioClip> audioAction;
    Operations onTapEvent;
    Operations onTouchEvent;

    // Callbacks for code. The id is that of this component's object.
    std::function<void()> onTapActionExtern;
    std::function<void(int id)> onTapActionExternId;
    std::function<void()> onTouchActionExtern;
    std::function<void(int id)> onTouchActionExternId;

    void describe(Fields& fields) override;

    /// Does all that a tap does: the hook, the sound, the message, the callbacks and the event. It ends early
    /// if one of them deletes this component.
    void activateOnTap();
    /// The same for a touch: the hook, the callbacks and the event.
    void activateOnTouch();

    // Input is locked while the count is above 0.
    static int& locks_count();
    static void Lock() { ++locks_count(); }
    static void UnLock() { --locks_count(); }

    // This frame's input, locked or not. Ids are those of objects, and 0 stands for none.

    /// Empty until the first `TouchObject` is created.
    static Ref<TouchObjectController>& touchObjectController();
    static bool isGlobalTouch();
    static bool isTouchID(int id);
    static bool isTapID(int id);
    /// Whether a touch began, on anything or on nothing.
    static bool isTapID();
    static bool isSlideID(int id);
    /// The first finger or the held mouse, else `NULL_VECTOR2`.
    static Vec2 getTouchPointScreen();
    /// The same in the world. Without input it is some point far off the screen.
    static Vec2 getTouchPoint();
    /// The world points of all fingers, as of the last frame that had any. Good until the next frame.
    static std::span<const Vec2> getTouchPointList();
    static std::vector<int> getTouchedIds();
    static std::vector<Ref<Object>> getTouchedObjects();

    static int hitID(Vec2 screenPoint);
    /// The nearest object with a collider under the point, or within `radius` world units of it.
    static Ref<Object> hitObject(Vec2 pointScreen, float radius = 0);

    // From screen pixels to world units, for an orthographic main camera.

    /// World units to the pixel.
    static float getRate();
    /// These three convert lengths.
    static float screenToWorldX(float screenX) { return screenX * getRate(); }
    static float screenToWorldY(float screenY) { return screenY * getRate(); }
    static Vec3 screenToWorld3(Vec3 screenXY) { return {Vec2(screenXY) * getRate(), screenXY.z}; }
    /// This one converts a point.
    static Vec2 screenToWorld2(Vec2 screenXY);

protected:
    // The hooks, in the order of a frame. Once one has deleted or deactivated the object, the rest are left
    // out. The global ones run wherever the finger is. A `delta` is in screen pixels.
    virtual void onGlobalTouchAction() {}
    virtual void onTouchAction() {}
    virtual void onTapAction() {}
    virtual void onSlideAction(Vec2 /*delta*/) {}
    virtual void onGlobalSlideAction(Vec2 /*delta*/) {}
    virtual void Update_This() {}

    /// An override need not call this one.
    void onCreate() override;
    /// Runs the hooks. Work for every frame belongs in `Update_This`.
    void onFrame() override;

    void playAudioClip(Asset<AudioClip> clip);

    bool onTapMessageOn = true;
};
