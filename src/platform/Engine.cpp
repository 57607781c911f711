#include "platform/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/animation/Animated.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/content/Content.h"
#include "platform/input/Input.h"
#include "platform/net/Web.h"
#include "platform/physics/Physics.h"
#include "platform/render/Graphics.h"
#include "platform/render/PictureDecoder.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Waits.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Pointers.h"
#include "platform/video/Videos.h"

namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(Setup setup) : setup(std::move(setup)), random(this->setup.seed) {
    if (current) throw std::logic_error("there can be only one engine at a time");
    current = this;
}

Engine::~Engine() {
    scene().clear();
    while (!stateOrder.empty()) {
        const size_t newest = stateOrder.back();
        stateOrder.pop_back();
        const std::shared_ptr<void> leaving = std::move(states[newest]);
    }
    current = nullptr;
}

// The whole frame, top to bottom. Where a step comes twice, the comment says why.
void Engine::frame(double elapsed) {
    realTime += elapsed;
    if (background) return;
    step = std::min(elapsed, LONGEST_STEP);
    if (videos().stepFullScreen(step)) {  // a full-screen video stands in for the game's frame
        input().beginFrame();             // taps on a video are not kept for the game
        graphics().step();
        return;
    }
    time += step;
    ++frameCount;

    input().beginFrame();          // this frame's fingers, mouse, keys and tilt
    content().finishSceneLoads();  // a scene whose load has ended is built, and its creation steps run
    stepPhysics();                 // fixed steps with their contacts, then the poses between two steps
    scene().runStartSteps();       // what was loaded or made in contacts starts before its first frame step
    onSampleInput.raise();         // the touch sampler hit-tests where things now are
    canvases().layOut();           // the interface's rectangles, for the pointer events' hit tests
    state<Pointers>().step();      // interface events: press, release, click, enter, exit
    scene().runFrameSteps();       // every running component's frame step
    state<Waits>().step();         // timed waits that are due
    web().step();                  // requests that have ended call back
    pictures().step();             // downloaded pictures that a worker has decoded become textures
    tweens().step();               // tweens move, and those that end complete
    Animated::stepAll();           // clips and state machines set their poses
    scene().runStartSteps();       // again: what frame steps, waits, callbacks and tweens made is drawn as
                                   // its start step leaves it, not as it was made
    canvases().layOut();           // again: for the drawing, with what this frame changed
    audio().step();                // sources follow the frame clock, and the mixer follows them
    graphics().step();             // drawing
    scene().freeDeleted();         // the memory of what was deleted in this frame
}

void Engine::stepPhysics() {
    for (physicsLag += step; physicsLag >= PHYSICS_STEP; physicsLag -= PHYSICS_STEP) {
        onPhysicsStep.raise();
        physics().step();
    }
    physics().interpolate(static_cast<float>(physicsLag / PHYSICS_STEP));
}

void Engine::setInBackground(bool inBackground) {
    if (background == inBackground) return;
    background = inBackground;
    if (background) input().liftAll();
    onBackground.raise(background);
}

void Engine::quit(int exitCode) {
    if (quitting) return;
    quitting = true;
    status = exitCode;
    onQuit.raise();
}

void Engine::keepState(size_t index, std::shared_ptr<void> state) {
    if (index >= states.size()) states.resize(index + 1);
    states[index] = std::move(state);
    stateOrder.push_back(index);
}

void reportFailure(const Tracked& owner, const std::exception& failure) {
    if (dynamic_cast<const ContentError*>(&failure)) {
        Log::error("{}", failure.what());
        engine().quit(EXIT_FAILURE);
    } else {
        Log::error("{}: {}", owner.path(), failure.what());
    }
}

Engine& engine() {
    if (!current) throw std::logic_error("there is no engine");
    return *current;
}

double now() {
    return engine().time;
}

float since(double moment) {
    return static_cast<float>(now() - moment);
}

float dt() {
    return static_cast<float>(engine().step);
}

double realNow() {
    return engine().realTime;
}

double calendarNow() {
    return engine().setup.calendarTime + realNow();
}

Random& dice() {
    return engine().random;
}
