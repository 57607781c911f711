#pragma once

#include <string>
#include <string_view>

#include "core/ObjBase.h"

/// Carries its object along a straight track, by the clock or by the device's tilt, also while it is frozen.
/// Only x tells when an end is passed, so an upright track never ends.
class TrackMove : public ObjBase {
public:
    std::string startMessage;
    bool startFromAwake = true;
    bool loop = true;
    /// The ends, as local positions.
    Vec2 moveFrom{-1, 0};
    Vec2 moveTo{1, 0};
    /// What the scale is multiplied by at the ends.
    float scaleFrom = 1;
    float scaleTo = 1;
    /// The seconds for the whole track.
    float moveTime = 1;
    /// Unless it is 0, tilt drives the object in place of the clock, started or not.
    float accelerationRate = 0;
    /// The share of the track that is done at the start; below 0 for a random one.
    float startPhase = -1;

    void describe(Fields& fields) override;

    virtual void moveStart();
    /// One step: places and scales the object, and deals with an end that it has passed.
    virtual void MoveTo(float tx, float ty, Vec3 moveDir);
    void MoveTo(float tx, float ty) { MoveTo(tx, ty, {unit(moveTo - moveFrom), 0}); }

protected:
    /// Puts the object, which has gone beyond the end `passed`, where it belongs.
    virtual void leaveEnd(Vec2 passed, Vec2 opposite) = 0;

    Vec3 scl{1};
    bool onMove = false;

private:
    void CatchMessage(std::string_view message) override;
    void onFrame() override;

    double startTime = 0;
};

/// Whenever it passes one end it jumps to the other, also when it stops there.
class ObjectMove final : public TrackMove {
public:
    /// Sent after every step that leaves it stopped.
    std::string onFinishMessage;

    void describe(Fields& fields) override;

    void moveStart() override;
    void MoveTo(float tx, float ty, Vec3 moveDir) override;
    using TrackMove::MoveTo;

private:
    void onCreate() override;
    void leaveEnd(Vec2 passed, Vec2 opposite) override;

    Vec3 startPos{0};
};

/// Starts from wherever it stands and, without `loop`, stays at the end that it reaches.
class ObjectMoveAccelerator final : public TrackMove {
public:
    void moveStart() override;

private:
    void onCreate() override;
    void onStart() override { scl = object().localScale(); }
    void leaveEnd(Vec2 passed, Vec2 opposite) override { object().setLocalXY(loop ? opposite : passed); }
};
