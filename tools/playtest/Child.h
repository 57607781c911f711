#pragma once

#include <deque>
#include <functional>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "playtest/Spot.h"

/// The hands of the good player, and the only way in which it acts. They are no quicker than a child's, and
/// touch only what is on the screen. Each operation runs the frames that it takes.
class Child {
public:
    enum class Pointing { Touch, Mouse };

    static constexpr float REACTION_SECONDS = 0.25f;
    static constexpr float SECONDS_BETWEEN_PRESSES = 0.5f;
    /// In units a second, of which the screen's height has 768.
    static constexpr float USUAL_SPEED = 900;
    static constexpr float TOP_SPEED = 1500;

    Child(Pointing pointing, std::function<void()> runFrame);

    void waitFrame() { runFrame(); }
    void wait(float seconds);
    /// False when the time ran out first.
    bool waitUntil(const std::function<bool()>& condition, float seconds = 10);
    void react() { wait(REACTION_SECONDS); }

    // These take the time to react first. They answer false, and touch nothing, when the place where the
    // finger should land is not reachable by then.

    bool tap(const Spot& spot);
    bool drag(const Spot& from, const Spot& to, float speed = USUAL_SPEED);
    /// Drags the object so that its origin ends at that world point.
    bool carry(const Object& object, Vec3 to, float speed = USUAL_SPEED);

    // These don't, so a player that answers to something with them looks at it through a `Reaction`.

    /// Waits only until the last press is long enough ago.
    bool press(const Spot& spot);
    /// One frame's movement of the finger. True when it is there, or as near as the screen's edge allows.
    bool moveToward(const Spot& spot, float speed = TOP_SPEED);
    void moveTo(const Spot& spot, float speed = USUAL_SPEED);
    void lift();
    void pressKey(Key key);

    bool isPressing() const { return pressing; }
    /// In screen pixels.
    Vec2 fingerPosition() const { return position; }
    /// Lifts the finger without running a frame.
    void letGo();

private:
    void awaitTurn();

    Pointing pointing;
    std::function<void()> runFrame;
    Vec2 position{0};
    double lastPress = -SECONDS_BETWEEN_PRESSES;
    bool pressing = false;
};

/// What a child acts on: not what there is to see now, but what there was a reaction time ago.
template <class Sight>
class Reaction {
public:
    /// Takes this frame's sight. Until the first one has sunk in, it gives `Sight()`.
    Sight operator()(Sight current) {
        pending.emplace_back(now(), std::move(current));
        for (; since(pending.front().first) >= Child::REACTION_SECONDS; pending.pop_front()) {
            known = std::move(pending.front().second);
        }
        return known;
    }

private:
    std::deque<std::pair<double, Sight>> pending;
    Sight known{};
};
