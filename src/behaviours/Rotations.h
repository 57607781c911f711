#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Event.h"
#include "platform/ui/PointerHandler.h"
#include "sprites/TouchObject.h"

/// Spins on a tap, which is ignored while it does.
class ObjectRotate final : public TouchObject {
public:
    bool startOnAwake = false;
    /// Acts as a tap.
    std::string messageToStart;
    /// The seconds of one spin, and the whole turns in it.
    float rotationTime = 1;
    float rotationNumber = 1;
    /// Without end, and evenly.
    bool loop = false;
    bool linear = false;
    /// 1 is counter-clockwise, -1 clockwise.
    int dir = 1;

    void describe(Fields& fields) override;

    void activate();

private:
    void onStart() override;
    void onTapAction() override { activate(); }
    void CatchMessage(std::string_view message) override;

    void spin();
    void onComplete();

    double startTime = -1;
};

/// Turns with a finger that goes round it.
class ObjectRotor final : public TouchObject {
public:
    /// When this is set, the rotor can't be turned until it arrives.
    std::string messageToStart;
    std::string messageToStop;

    void describe(Fields& fields) override;

private:
    void onStart() override;
    void onTouchAction() override;
    void CatchMessage(std::string_view message) override;
    void Update_This() override;

    bool started = false;
    bool touched = false;
    Vec2 startTouchPos = NULL_VECTOR2;
    float startAngle = 0;
};

/// Turns by a step on each tap, and tells when it has come to rest at its zero: the turn that the scene gave
/// it.
class ObjectRotorTap final : public TouchObject {
public:
    std::string onZeroMessage;
    float angleStep = 90;
    /// For this long after a tap, further ones are ignored. The turn takes a little less.
    float delayTap = 1;
    bool linear = false;
    /// Starts a quarter or a half turn from its zero.
    bool randomStartRotation = true;
    /// Takes no more taps once it is at its zero.
    bool blockOnZero = false;

    void describe(Fields& fields) override;

    void activate();
    bool isTurning() const;
    /// Whether it is turning, or stands away from its zero.
    bool isRotated() const { return isTurning() || thisRotation != startRotation; }

private:
    void onStart() override;
    void onTapAction() override { activate(); }
    void Update_This() override;

    double startTime = -1;
    float startRotation = 0;
    float thisRotation = 0;
    float lastRotation = 0;
};

/// The pipe puzzle. Its children, but for those tagged "STATIC", start turned away and are tapped round until
/// all stand as the scene has them. Each needs a collider.
class ObjectPipeline final : public ObjBase {
public:
    std::string onCompleteMessage;

    void describe(Fields& fields) override;

    /// Sends the message, and then every child pulses and takes no more taps.
    void onComplete();
    static void addScaler(Object& obj);

private:
    void onCreate() override;
    void onFrame() override;

    std::optional<std::vector<Ref<ObjectRotorTap>>> pipes;  ///< absent once the puzzle is solved
};

/// A steering wheel on a canvas.
class ObjectRotateUI final : public PointerHandler {
public:
    using OnRotate = Event<float>;

    /// The degrees by which the wheel turns in this frame. They are never 0, and may be off by whole turns.
    OnRotate onRotate;

    void describe(Fields& fields) override;

    void Lock(bool locked) { isLocked = locked; }
    void Unlock() { Lock(false); }

    /// The pointer's screen point.
    static Vec2 TouchPos();
    /// Into the space of the canvas.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    /// Brings the wheel in line with the pointer.
    void UpdateRotation();

private:
    void onPointerDown(const Pointer&) override;
    void onPointerUp(const Pointer&) override { dragging = false; }
    void onDisable() override { dragging = false; }
    void onFrame() override;

    bool dragging = false;
    Vec2 lastTouchPos{0};  ///< where the drag began
    float startAngle = 0;
    bool isLocked = false;
};

/// Rocks to and fro on a tap, which is ignored while it does.
class ObjectShaker final : public TouchObject {
public:
    /// Acts as a tap, unless it is shaking.
    std::string messageToStart;
    std::string messageToStop;
    float angleMax = 45;
    /// The seconds of one run, and the swings in it.
    float shakeTime = 1;
    float shakeNum = 1;
    /// 1 swings clockwise first, -1 counter-clockwise, and 0 either way.
    float dir = 0;
    bool startOnAwake = false;
    /// Without it, and without `linear`, the swings die away.
    bool loop = false;
    /// At an even speed, and always to both sides.
    bool linear = false;
    /// To one side only.
    bool half = false;

    void describe(Fields& fields) override;

    /// Puts the object back as it stood when the last run began.
    void stopShake();

private:
    void onStart() override;
    void onTapAction() override { startShake(); }
    void CatchMessage(std::string_view message) override;
    void Update_This() override;

    void startShake();
    /// Clockwise, after that share of a run.
    float angleAt(float share) const;

    bool isON = false;
    double startTime = 0;
    std::optional<Quat> startRotation;  ///< absent before the first run
    float dirSign = 1;
};
