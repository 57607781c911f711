#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Random.h"

/// Owns all state of a running game, and runs its frames. There is one at a time, reached through
/// `engine()`. It starts headless; a program attaches a window, a sound device and the rest to it.
class Engine {
public:
    struct Setup {
        std::string contentFolder;
        /// Where the save and the caches lie; empty for the working folder.
        std::string dataFolder;
        uint64_t seed = 1;
        /// The calendar time of the start, in seconds since 1970.
        double calendarTime = 1'800'000'000;
    };

    static constexpr double PHYSICS_STEP = 0.02;
    /// The most that the frame clock moves in one frame.
    static constexpr double LONGEST_STEP = 0.1;

    explicit Engine(Setup setup);
    ~Engine();

    /// Runs one frame, `elapsed` seconds of real time after the last.
    void frame(double elapsed);

    /// The engine's one `T`, made on first use. Whatever would be a static variable lives here.
    template <class T>
    T& state() {
        static const size_t index = stateTypeCount++;
        if (index >= states.size() || !states[index]) keepState(index, std::make_shared<T>());
        return *static_cast<T*>(states[index].get());
    }

    /// While the game is in the background, frames do nothing and the frame clock stands.
    void setInBackground(bool inBackground);
    bool isInBackground() const { return background; }
    /// Raises `onQuit`, once, and asks the program to end.
    void quit(int exitCode = 0);
    bool isQuitting() const { return quitting; }
    int exitCode() const { return status; }

    const Setup setup;
    Random random;

    /// The frame clock and its last step, the real-time clock, and the frames so far.
    double time = 0;
    double step = 0;
    double realTime = 0;
    uint64_t frameCount = 0;

    /// Before each physics step.
    Event<> onPhysicsStep;
    /// Once a frame, when input and contacts are known and before any frame step.
    Event<> onSampleInput;
    /// With true on going to the background, and with false on coming back.
    Event<bool> onBackground;
    Event<> onQuit;

private:
    void keepState(size_t index, std::shared_ptr<void> state);
    void stepPhysics();

    static inline size_t stateTypeCount = 0;

    std::vector<std::shared_ptr<void>> states;
    std::vector<size_t> stateOrder;
    double physicsLag = 0;
    bool background = false;
    bool quitting = false;
    int status = 0;
};

Engine& engine();

/// Seconds of the frame clock, which stands in the background and skips stalls. Keep its values as doubles.
double now();
/// The frame clock's seconds since `moment`.
float since(double moment);
/// This frame's step of the frame clock.
float dt();
/// Seconds of real time since the start.
double realNow();
/// Seconds since 1970.
double calendarNow();
/// The game's random numbers.
Random& dice();
