// Cost of one physics step of an overworld map: a walker crossing a field
// of trigger zones (doors, characters' zones, encounter areas) laid out in a
// grid, against the same walker alone. The zones are static, so what they
// add is the walker's broad-phase queries, the transform checks of the
// synchronisation and the contacts it actually makes. Goal: well under
// 0.1 ms per step with 500 zones.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

EngineConfig benchConfig() {
    Log::setConsoleEnabled(false);
    EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "tunefall-bench-physics";
    return config;
}

Rigidbody2D* makeWalker() {
    SceneObject* walker = SceneObject::create("Walker");
    auto* body = walker->addComponent<Rigidbody2D>();
    body->setFixedRotation(true);
    walker->addComponent<CircleCollider2D>()->setRadius(0.3f);
    return body;
}

// Zones of 1 x 1 every 2 units in a grid 25 zones wide.
void makeZones(int count) {
    SceneObject* zones = SceneObject::create("Zones");
    for (int i = 0; i < count; ++i) {
        SceneObject* zone = SceneObject::create("Zone", zones);
        zone->transform().setPosition({float(i % 25) * 2 - 24, float(i / 25) * 2 - 20});
        auto* box = zone->addComponent<BoxCollider2D>();
        box->setTrigger(true);
    }
}

// The walker goes back and forth across the field's middle row.
void stepWalking(benchmark::State& state, int zones) {
    Engine engine(benchConfig());
    Rigidbody2D* walker = makeWalker();
    makeZones(zones);
    engine.physics().step(0.02f);
    int frame = 0;
    for (auto _ : state) {
        const float direction = (frame++ / 500) % 2 == 0 ? 1.0f : -1.0f;
        walker->setVelocity({4 * direction, 0.5f * direction});
        engine.physics().step(0.02f);
    }
    state.counters["zones"] = zones;
    state.counters["bodies"] = static_cast<double>(engine.physics().bodyCount());
}

void BM_PhysicsStepWalkerAlone(benchmark::State& state) { stepWalking(state, 0); }
BENCHMARK(BM_PhysicsStepWalkerAlone)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepWalkerAnd500Zones(benchmark::State& state) { stepWalking(state, 500); }
BENCHMARK(BM_PhysicsStepWalkerAnd500Zones)->Unit(benchmark::kMicrosecond);

}  // namespace
