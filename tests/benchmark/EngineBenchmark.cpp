// How the engine's costs grow with the number of objects, and what a steady frame allocates.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "platform/Engine.h"
#include "platform/content/BakedFolder.h"
#include "platform/content/Content.h"
#include "platform/content/Fields.h"
#include "platform/content/XmlFile.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace {

// A fixed step, so that the simulated time does not depend on how fast the machine is.
constexpr double FRAME = 1.0 / 60;

// Raised by the operator new at the end. Being per thread, it leaves out what other threads
// allocate.
thread_local size_t allocations = 0;

// Does as little as a component can, so that the measured time is mostly the engine's own.
class Counter final : public Component {
public:
    int count = 0;

    void describe(Fields& fields) override { fields.add("count", count); }

private:
    void onFrame() override { ++count; }
};

/// An engine with one object that has as many children as the benchmark's argument says.
struct Crowd {
    explicit Crowd(const benchmark::State& state) {
        for (int i = 0; i < state.range(0); ++i) Object::create("member", top).add<Counter>();
        // The first frame after creation runs here, outside the timing.
        running.frame(FRAME);
    }

    // Must stay declared before top: members are initialised in this order, and top is created in
    // the running engine.
    Engine running{{.contentFolder = bakedFolder()}};
    Object& top = Object::create("crowd");
};

void frameStep(benchmark::State& state) {
    Crowd crowd(state);
    for (auto _ : state) engine().frame(FRAME);
}

void broadcast(benchmark::State& state) {
    Crowd crowd(state);
    for (auto _ : state)
        crowd.top.tell<Counter>(Object::Reach::WholeTree, [](Counter& each) { ++each.count; });
}

void cloning(benchmark::State& state) {
    Crowd crowd(state);
    for (auto _ : state) {
        Object& copy = crowd.top.clone();
        // The copy is removed with the clock stopped, so that only clone() is timed and copies do
        // not pile up from one iteration to the next.
        state.PauseTiming();
        copy.destroy();
        engine().frame(FRAME);
        state.ResumeTiming();
    }
}

void deleting(benchmark::State& state) {
    Crowd crowd(state);
    for (auto _ : state) {
        state.PauseTiming();
        Object& copy = crowd.top.clone();
        // Gives the copy a frame of life before the clock starts again, so its first frame is not
        // charged to the deletion.
        engine().frame(FRAME);
        state.ResumeTiming();
        copy.destroy();
        // Called inside the timing so that the cost of freeing the tree is counted along with
        // destroy().
        scene().freeDeleted();
    }
}

/// Sprites, clips, a tween, a wait, a moving body, a finger, a ray and a canvas, all at work and listed for
/// drawing.
void steadyFrame(benchmark::State& state) {
    Engine running({.contentFolder = bakedFolder()});
    const Ref<Object> level = content().build(XmlFile("benchmark", R"(
        <object>
          <object tag="MainCamera" position="0 0 -500"><Camera/></object>
          <object template="PLACE-UNDERWATER"/>
          <object name="ball" picture="things/coin"><SphereCollider/><RigidBody useGravity="false"/></object>
          <object position="0 -300"><BoxCollider size="900 50 50"/></object>
          <object><Canvas/><EventSystem/>
            <object><RectTransform/><Image picture="ui/plate"/><Button/></object>
            <object><RectTransform size="300 80"/><Text text="Плимбоки"/></object>
          </object>
        </object>)"));
    // No object here has this name, so it has to come from the underwater template; the find is
    // dereferenced unchecked.
    Tween::spin(*level->find("bubbles"), 90, 1);
    // The wait lasts a million seconds and so is still pending in the measured frames.
    level->add<Counter>().after(1e6f, [] {});
    input().fingerDown(0, {500, 400});
    const auto frame = [] {
        engine().frame(FRAME);
        // Keeps the compiler from dropping a ray whose result nobody uses.
        benchmark::DoNotOptimize(physics().raycast({{0, 0, -500}}));
        graphics().draw();
    };
    // Ten seconds of simulated time, so that buffers and caches have grown before anything is
    // counted.
    for (int i = 0; i < 600; ++i) frame();

    size_t made = 0;
    for (auto _ : state) {
        // The difference is taken around the frame alone, which leaves out allocations by the
        // benchmark library itself.
        const size_t before = allocations;
        frame();
        made += allocations - before;
    }
    // The total over the whole run, not an average for one frame, so even a rare allocation shows
    // up as more than zero.
    state.counters["allocations"] = static_cast<double>(made);
}

void fadingSprites(benchmark::State& state) {
    Crowd crowd(state);
    content().build(
        XmlFile("benchmark", R"(<object tag="MainCamera" position="0 0 -500"><Camera/></object>)"));
    for (const Ref<Object>& each : crowd.top.children()) {
        SpriteRenderer& sprite = each->add<SpriteRenderer>();
        sprite.picture = loadAsset<Picture>("things/coin");
        // Random alphas and places for sprites of one picture. The drawCalls counter then tells
        // into how many calls the thousand sprites are gathered.
        sprite.setAlpha(dice().between(0.1f, 1));
        each->setXY({dice().between(-500, 500), dice().between(-380, 380)});
    }
    for (auto _ : state) graphics().draw();
    state.counters["drawCalls"] = graphics().drawCalls();
}

// Two sizes ten times apart: a cost that grows in step with the number of objects takes about ten
// times as long.
BENCHMARK(frameStep)->Arg(1000)->Arg(10000);
BENCHMARK(broadcast)->Arg(1000)->Arg(10000);
BENCHMARK(cloning)->Arg(1000)->Arg(10000);
BENCHMARK(deleting)->Arg(1000)->Arg(10000);
BENCHMARK(steadyFrame);
BENCHMARK(fadingSprites)->Arg(1000);

}  // namespace

// Replaces the global operator for the whole program, so allocations inside the standard library
// count too. The default array form ends up here as well.
[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// Has to use free(), because the memory comes from malloc() above.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    operator delete(memory);
}
