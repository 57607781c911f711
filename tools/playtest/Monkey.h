#pragma once

#include "platform/base/Random.h"
#include "playtest/Child.h"

/// Taps, drags, pauses and presses keys and buttons at random, with two fingers and as fast as it likes. The
/// one thing that it never does is quit.
class Monkey {
public:
    Monkey(Child::Pointing pointing, uint64_t seed);

    /// What it does before the next frame.
    void act();
    void letGo();

private:
    struct Finger {
        int id;
        bool down = false;
        Vec2 position{0};
        Vec2 goal{0};
        float speed = 0;
        int framesLeft = 0;
    };

    void land(Finger& finger, Vec2 at);
    void move(Finger& finger);
    void lift(Finger& finger);
    void pressKey();
    /// Mostly on something that can be touched, since chance alone would seldom find it.
    Vec2 choosePoint();
    Ref<Object> chooseButton();
    bool chance(float probability) { return random.between(0, 1) < probability; }

    Child::Pointing pointing;
    Random random;
    Finger first{.id = 1}, second{.id = 2};
};
