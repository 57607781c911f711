#pragma once

#include <bitset>
#include <vector>

#include "platform/base/Math.h"

enum class Key { Escape, Home, Menu, Left, Right, Up, Down, Return, KeypadEnter, Count };

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position{0};  ///< a screen point
    Vec2 delta{0};     ///< the movement since the last frame
};

/// What the player does in this frame. A window or a script reports events at any time; they take effect when
/// the next frame begins. No press or release is lost: one that would hide another waits a frame.
class Input {
public:
    /// The fingers in the order in which they landed. A finger is still listed in the frame in which it
    /// lifts.
    const std::vector<Touch>& touches() const { return fingers; }

    /// It follows the last touch too, but a finger never presses the button.
    Vec2 mousePosition() const { return mouse; }
    bool mouseHeld() const { return button.held; }
    bool mousePressed() const { return button.changed && button.held; }
    bool mouseReleased() const { return button.changed && !button.held; }

    bool keyHeld(Key key) const { return heldKeys[static_cast<size_t>(key)]; }
    bool keyPressed(Key key) const { return pressedKeys[static_cast<size_t>(key)]; }

    /// In units of gravity, with x to the screen's right and y to its top. Zero without a sensor.
    Vec3 acceleration() const { return tilt; }

    // Reporting

    void fingerDown(int id, Vec2 position) { queue.push_back({Report::FingerDown, id, position}); }
    void fingerMove(int id, Vec2 position) { queue.push_back({Report::FingerMove, id, position}); }
    void fingerUp(int id) { queue.push_back({Report::FingerUp, id}); }
    void mouseMove(Vec2 position) { queue.push_back({Report::MouseMove, 0, position}); }
    void mouseDown() { queue.push_back({Report::MouseDown}); }
    void mouseUp() { queue.push_back({Report::MouseUp}); }
    void keyDown(Key key) { queue.push_back({Report::KeyDown, static_cast<int>(key)}); }
    void keyUp(Key key) { queue.push_back({Report::KeyUp, static_cast<int>(key)}); }
    void setAcceleration(Vec3 acceleration) { tilt = acceleration; }
    /// Lifts every finger, button and key, and drops what has not taken effect yet.
    void liftAll() { queue.assign(1, {Report::LiftAll}); }

    /// The engine's frame calls this.
    void beginFrame();

private:
    struct Report {
        enum Kind {
            FingerDown,
            FingerMove,
            FingerUp,
            MouseMove,
            MouseDown,
            MouseUp,
            KeyDown,
            KeyUp,
            LiftAll
        };

        Kind kind;
        int id = 0;
        Vec2 position{0};
    };

    struct Button {
        bool held = false;
        bool changed = false;
        bool dragged = false;
    };

    /// False when the report has to wait for the next frame.
    bool apply(const Report& report);
    bool applyFinger(const Report& report);
    bool applyButton(bool down);

    std::vector<Report> queue;
    std::vector<Touch> fingers;
    Vec2 mouse{0};
    Button button;
    std::bitset<static_cast<size_t>(Key::Count)> heldKeys, pressedKeys;
    Vec3 tilt{0};
};

Input& input();
