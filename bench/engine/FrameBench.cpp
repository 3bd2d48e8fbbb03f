// Cost of one headless frame of the engine core: component phases, routines
// and the destroy queue, for a scene the size of a busy play field.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"

using namespace engine;

namespace {

// Moves by a fixed 0.016 a frame at speed 1, whatever the real frame time, so each update changes
// the transform by the same amount.
struct Mover : Component {
    float speed = 1;
    void onUpdate() override { transform().translate({0, -speed * 0.016f, 0}); }
};

// Keeps one endless routine waiting per object. At 60 steps a second it wakes about every 30
// frames, so most frames only pay for a routine that is still asleep.
struct Pulse : Component {
    Routine beat() {
        for (;;) co_await wait::seconds(0.5);
    }
    void onStart() override { startRoutine(beat()); }
};

EngineConfig benchConfig() {
    Log::setConsoleEnabled(false);
    EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "tunefall-bench-frame";
    return config;
}

void BM_FrameWithMovingObjects(benchmark::State& state) {
    Engine engine(benchConfig());
    SceneObject* root = SceneObject::create("Field");
    // Each tile carries two components and one routine, so 1,000 tiles mean 2,000 components and
    // 1,000 routines.
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject* tile = SceneObject::create("Tile", root);
        tile->addComponent<Mover>();
        tile->addComponent<Pulse>();
    }
    for (auto _ : state) engine.step(1.0 / 60);
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameWithMovingObjects)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_InstantiateAndDestroy(benchmark::State& state) {
    Engine engine(benchConfig());
    SceneObject* prototype = SceneObject::create("Prototype");
    prototype->addComponent<Mover>();
    // The child makes every copy a small hierarchy of two objects with a component each.
    SceneObject::create("Child", prototype)->addComponent<Mover>();
    for (auto _ : state) {
        SceneObject* copy = instantiate(*prototype);
        Object::destroy(copy);
        // The step lets the engine work through its destroy queue, so the cost of removal is timed
        // too and copies do not pile up between passes.
        engine.step(1.0 / 60);
    }
}
BENCHMARK(BM_InstantiateAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace
