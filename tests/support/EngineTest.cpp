/*
 * Runs a real engine for each test, with temporary folders for its data and for the files a test
 * provides. The constructor starts it and the destructor ends it and checks that no error is left
 * over. In between, time passes only through `runFrames`, on which the other helpers for waiting,
 * keys and fingers are built.
 */
#include "support/EngineTest.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/content/BakedFolder.h"
#include "platform/content/XmlFile.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

EngineTest::EngineTest() {
    std::filesystem::current_path(dataFolder.path());
    // The listener is set before the engine starts, so errors of the start count too.
    Log::setListener([this](Log::Level level, std::string_view line) {
        logged.emplace_back(line);
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    startEngine();
}

EngineTest::~EngineTest() {
    // The engine ends while the listener is still there, so errors of the shutdown are noted. The
    // listener holds `this` and has to go before the fixture does.
    running.reset();
    Log::setListener(nullptr);
    std::filesystem::current_path(formerWorkingFolder);
    EXPECT_THAT(errors, testing::IsEmpty());
}

void EngineTest::startEngine() {
    running = std::make_unique<Engine>(Engine::Setup{.contentFolder = bakedFolder()});
    content().overlay(providedContent.path());
}

void EngineTest::restart() {
    // The old engine must be gone first, because the assignment in `startEngine` would build the
    // new one beside it.
    running.reset();
    startEngine();
}

Ref<Object> EngineTest::build(std::string xml, Ref<Object> parent) {
    return content().build(XmlFile("test.xml", std::move(xml)), parent);
}

Ref<Object> EngineTest::load(std::string xml, Ref<Object> parent) {
    const Ref<Object> object = build(std::move(xml), parent);
    runFrames();
    return object;
}

void EngineTest::provide(const std::string& file, std::string_view bytes) {
    const std::filesystem::path path = providedContent.path() / file;
    create_directories(path.parent_path());
    replaceFile(path, bytes);
}

void EngineTest::runFrames(int count) {
    for (int i = 0; i < count; ++i) engine().frame(FRAME);
}

void EngineTest::runFor(double seconds) {
    // Rounding keeps a quotient just below a whole number from losing a frame: 0.3 s is 18 frames.
    runFrames(roundToInt(seconds / FRAME));
}

bool EngineTest::runUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before each frame, so one that already holds costs none. It may be
    // called once more at the end and should give the same answer then.
    for (int left = roundToInt(seconds / FRAME); left > 0 && !condition(); --left) runFrames();
    return condition();
}

void EngineTest::pressKey(Key key) {
    input().keyDown(key);
    input().keyUp(key);
    runFrames();
}

Vec2 EngineTest::toScreen(Vec3 world) {
    if (const Ref<Camera> camera = Camera::main()) return camera->worldToScreen(world);
    return Vec2(world) + screen().size() / 2.0f;
}

std::vector<std::string> EngineTest::takeErrors() {
    return std::exchange(errors, {});
}

void EngineTest::Finger::press(Vec2 at) {
    position = toScreen({at, 0});
    input().fingerDown(id, position);
    runFrames();
}

void EngineTest::Finger::moveTo(Vec2 to, int frames) {
    const Vec2 start = position;
    const Vec2 end = toScreen({to, 0});
    for (int i = 1; i <= frames; ++i) {
        // The last step has a share of 1 and so ends exactly at the target.
        position = mix(start, end, static_cast<float>(i) / static_cast<float>(frames));
        input().fingerMove(id, position);
        runFrames();
    }
}

void EngineTest::Finger::lift() {
    input().fingerUp(id);
    runFrames(2);
}

void EngineTest::Finger::tap(Vec2 at) {
    tapAt({at, 0});
}

void EngineTest::Finger::tapAt(Vec3 at) {
    // `position` isn't changed here, so a `moveTo` needs a `press` before it.
    input().fingerDown(id, toScreen(at));
    runFrames();
    lift();
}

void EngineTest::Finger::drag(Vec2 from, Vec2 to, int frames) {
    press(from);
    moveTo(to, frames);
}
