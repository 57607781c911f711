#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/content/Content.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

/// A headless engine at 60 frames a second, on the baked content, with an empty data folder as the working
/// folder. A test fails when an error is logged that it doesn't take with `takeErrors`.
class EngineTest : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    /// One finger. Points are world points as the main camera sees them; without one, they are pixels from
    /// the middle of the screen. Each operation runs the frames that it takes.
    class Finger {
    public:
        explicit Finger(int id) : id(id) {}

        void press(Vec2 at);
        void moveTo(Vec2 to, int frames = 1);
        /// Ends one frame after the finger is last seen.
        void lift();
        void tap(Vec2 at);
        void tap(const Object& object) { tapAt(object.position()); }
        /// Presses and moves, but doesn't lift.
        void drag(Vec2 from, Vec2 to, int frames = 10);

    private:
        void tapAt(Vec3 at);

        int id;
        Vec2 position{0};
    };

    EngineTest();
    ~EngineTest() override;

    /// Ends the engine and begins a new one with the same folders.
    virtual void restart();

    /// Builds a `<scene>` or an `<object>` at once.
    Ref<Object> build(std::string xml, Ref<Object> parent = nullptr);
    /// The same, and then runs a frame, so that the start steps have run.
    Ref<Object> load(std::string xml, Ref<Object> parent = nullptr);
    /// Adds a file to the content, or hides one: `provide("templates/BALL.xml", "<object/>")`.
    void provide(const std::string& file, std::string_view bytes);

    static void runFrames(int count = 1);
    static void runFor(double seconds);
    /// False when `condition` didn't come true within that many seconds.
    static bool runUntil(const std::function<bool()>& condition, double seconds = 10);
    static void pressKey(Key key);
    static Vec2 toScreen(Vec3 world);

    /// The errors logged since the last call.
    std::vector<std::string> takeErrors();

    Finger finger{0};
    Finger secondFinger{1};
    /// Every line logged, of any level.
    std::vector<std::string> logged;
    TemporaryFolder dataFolder;

private:
    void startEngine();

    TemporaryFolder providedContent;
    std::filesystem::path formerWorkingFolder = std::filesystem::current_path();
    std::vector<std::string> errors;
    std::unique_ptr<Engine> running;
};

/// Matches a `Vec2` or `Vec3` by its x and y.
MATCHER_P3(IsWithin, tolerance, x, y, "") {
    return distance(Vec2(arg), Vec2(x, y)) <= tolerance;
}

inline auto IsNear(float x, float y) {
    return IsWithin(0.01f, x, y);
}

MATCHER_P3(IsNear, x, y, z, "") {
    return distance(arg, Vec3(x, y, z)) <= 0.01f;
}

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& v, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
    *out << ")";
}

}  // namespace glm
