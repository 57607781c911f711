#pragma once

// Motions that leave a place and come back to it. A tap starts them, unless they are under way.

#include <functional>
#include <string>
#include <string_view>

#include "sprites/TouchObject.h"

/// Jumps straight up. While it is in the air, taps send no tap message.
class ObjectJump final : public TouchObject {
public:
    Asset<AudioClip> audioOnLimit;
    std::string messageToStart;
    /// Ends the loop at the next landing.
    std::string messageToStop;
    /// Sent at each landing that is followed by another jump.
    std::string onLoopMessage;
    /// Sent on falling off the screen.
    std::string onLimitMessage;
    float jumpHeight = 200;
    /// The seconds from take-off to landing.
    float jumpTime = 1;
    bool startOnAwake = false;
    bool loop = false;
    /// Without it the object doesn't land, and falls until it is `screenDY` below the screen.
    bool limited = true;
    float screenDY = 0;

    // Callbacks for code. The id is that of this component's object.
    std::function<void(int id)> onJumpFinish;
    std::function<void(int id)> onJumpLoop;
    std::function<void(int id)> onJumpLimit;

    void describe(Fields& fields) override;

    /// Plays the tap sound even when it is in the air already.
    void StartJump();
    /// Leaves the object where it is.
    void StopJump();

private:
    void onStart() override;
    void CatchMessage(std::string_view message) override;
    void onTapAction() override;
    void Update_This() override;

    void land();
    void leaveScreen();
    void report(const std::function<void(int id)>& callback, std::string_view message = {});

    Vec3 startPos{0};
    double startTime = -1;
    bool onJump = false;
    bool stopJump = false;
};

/// Leaps out to `jumpVector`, where its scale is `scaleTo`, and comes back the same way.
class ObjectJump2D final : public TouchObject {
public:
    std::string messageToStart;
    /// Its z doesn't count.
    Vec3 jumpVector{100, 100, 0};
    float scaleTo = 1;
    float jumpTime = 1;

    void describe(Fields& fields) override;

private:
    void CatchMessage(std::string_view message) override;
    void onTapAction() override;
    void Update_This() override;

    Vec3 startPos{0};
    Vec3 startScale{1};
    double startTime = -1;
    bool onJump = false;
};

/// Wobbles about its place: dying down or, with `loop`, steadily.
class ObjectOscillator final : public TouchObject {
public:
    std::string messageToStart;
    std::string messageOnFinish;
    float maxDX = 20;
    float maxDY = 20;
    /// The seconds of a run, and the swings in it.
    float actionTime = 1;
    float oscillNum = 3;
    /// The side of the first swing; 0 for a random one along each axis.
    float dir = 0;
    bool startOnAwake = false;
    bool loop = false;
    /// It swings to that side only.
    bool half = false;

    void describe(Fields& fields) override;

    void activate();
    /// Ends a run, at the place where it began.
    void Stop();
    /// The offset `t` seconds into a run.
    Vec3 getVector(float t) const;

private:
    void onStart() override;
    void CatchMessage(std::string_view message) override;
    void onTapAction() override { activate(); }
    void Update_This() override;

    Vec3 startPosition{0};
    Vec2 dirSign{1};
    double startTime = 0;
    bool isON = false;
};
