#pragma once

// Motions that a tween carries out.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "sprites/TouchObject.h"

/// What a scene sets alike for one trip and for a scatter of them.
struct TripPlan {
    bool startOnAwake = false;
    /// Acts as a tap, or resumes a paused trip.
    std::string messageToStart;
    /// Ends the trip at once, as if it were done.
    std::string messageToReset;
    /// From the base to the trip's end. Without it there is no trip.
    Vec3 moveVector{0};
    /// What the scale is multiplied by at the trip's end.
    Vec3 scaleTo{1};
    bool loop = false;
    /// The share of `moveVector` by which the object is displaced at first; outside 0 to 1 for a random one.
    float startPhase = 0;

    void describePlan(Fields& fields);
};

/// On a tap it travels evenly by `moveVector`, and then jumps back to its base. Without `loop`, one that
/// stands away from its base travels there instead.
class ObjectMoveTo final : public TouchObject, public TripPlan {
public:
    std::string messageToPause;
    /// The seconds for the whole of `moveVector`.
    float moveTime = 1;
    std::string onCompleteMessage;
    /// Sent in place of that with `loop`.
    std::string onLoopMessage;

    void describe(Fields& fields) override;

    void Go(Vec3 position, Vec3 scale, float seconds);
    void onComplete();
    void MovePause();
    void MoveUnpause();
    /// The next trip counts from where the object stands then.
    void forgetBase() { hasBase = false; }

private:
    void onStart() override;
    void CatchMessage(std::string_view message) override;
    void onFreeze() override;
    void onUnfreeze() override;
    void onTapAction() override;

    /// A message may come before the start step, so whoever needs the base first takes it.
    void needBase();

    Vec3 basePos{0};
    Vec3 baseScale{1};
    bool hasBase = false;
    bool activated = false;
    bool movePaused = false;
};

/// Scatters its children, and gives each an `ObjectMoveTo` of its own plan. The `messageToStart` that
/// scatters them doesn't reach the components that it adds: the next one sets these off.
class ObjectMoveToGenerator final : public ObjBase, public TripPlan {
public:
    /// How far the scatter reaches to each side.
    Vec2 range{0};
    /// Children are cloned until there are this many.
    int number = -1;
    float moveTimeMin = 1;
    float moveTimeMax = 2;

    void describe(Fields& fields) override;

    void startMove();
    /// A new child that copies any of the others; empty when there are none.
    Ref<Object> getRandomClone();

private:
    void onCreate() override;
    void CatchMessage(std::string_view message) override;

    bool started = false;
};

/// A panel that slides out on a tap, and back on the next.
class ObjectMovingMenu : public TouchObject {
public:
    Asset<AudioClip> audioFront;
    Asset<AudioClip> audioBack;
    /// From the base to where it is out.
    Vec3 moveTo{0, -500, 0};
    float moveTime = 1;
    /// Sent on arriving.
    std::string onMoveToMessage;
    std::string onMoveBackMessage;
    bool startOnAwake = false;
    /// Acts as a tap.
    std::string messageToStart;
    std::string messageToFront;
    std::string messageToBack;

    void describe(Fields& fields) override;

    void moveFront();
    void moveBack();
    void MoveTo(Vec3 pos, std::function<void()> onCompleteAction);
    void onMoveTo() { SendMessage(onMoveToMessage); }
    void onMoveBack();

protected:
    /// Before the base is taken.
    virtual void Init() {}

    void onStart() override;
    void CatchMessage(std::string_view message) override;
    void onTapAction() override { dir > 0 ? moveBack() : moveFront(); }

private:
    /// Taken on first need, as a message may come before the start step.
    Vec3 base();

    std::optional<Vec3> basePos;
    int dir = 0;  ///< 1 out or going out, -1 going back
};

/// Wanders between random points around its first place, and sets the pace of its `Animation`, if it has one.
class ObjectTraveler final : public TouchObject {
public:
    /// Of the area; 0 by 0 for the screen's.
    Vec2 travelSize{0};
    float travelSpeed = 100;
    /// The seconds of a rest. Below 0 it walks only when it is tapped.
    float travelPause = 1;
    float pauseAnimationRate = 1;
    float goAnimationRate = 1;
    /// It walks to the first point, rather than appearing there.
    bool startOnAwake = false;
    /// The turn that it has at first counts as facing right.
    bool rotateToGo = true;

    void describe(Fields& fields) override;

    void goTo(Vec3 pos);
    void onGoComplete();
    void setPosition(Vec3 pos);
    /// Faces that way.
    void followTo(Vec3 v);
    Vec3 getRandomPos() const;
    /// The local turn about z.
    float getAngle() const;

    // Of the animation
    float getSpeed() const;
    void setSpeed(float speed);
    /// Plays it at this multiple of its own speed.
    void setAnimationRate(float rate);

private:
    void onStart() override;
    void onTapAction() override;
    void Update_This() override;

    void keepAnimating();

    Vec3 startPos{0};
    float startA = 0;
    float animSpeed = 1;
    std::optional<double> stopTime;
    bool isTraveling = false;
};
