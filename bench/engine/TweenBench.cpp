// Cost of the tween update for a screen full of animation: ten thousand
// running tweens advanced in one frame, as bare values and as linked
// transform shortcuts.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr int kTweens = 10000;

EngineConfig benchConfig() {
    Log::setConsoleEnabled(false);
    EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "tunefall-bench-tween";
    return config;
}

void BM_TweenUpdateValues(benchmark::State& state) {
    Engine engine(benchConfig());
    std::vector<float> values(kTweens);
    // The vector is sized up front and must not be resized afterwards: both lambdas hold a
    // reference to their element, and a reallocation would leave them dangling.
    for (float& value : values) {
        Tweens::to([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
            .loops(-1, LoopType::Yoyo)
            .ease(Ease::InOutSine);
    }
    // One whole engine step runs before timing. The loop then calls only the tween update, which
    // keeps the rest of the engine's frame out of the figure.
    engine.step(1.0 / 60);
    for (auto _ : state) engine.tweens().update(1.0f / 60, 1.0f / 60);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenUpdateValues)->Unit(benchmark::kMicrosecond);

void BM_TweenUpdateLinkedTransforms(benchmark::State& state) {
    Engine engine(benchConfig());
    SceneObject* root = SceneObject::create("Field");
    for (int i = 0; i < kTweens; ++i) {
        Transform& tile = SceneObject::create("Tile", root)->transform();
        // These tweens keep the default ease, while the bare values use InOutSine, so the two
        // results differ by more than the target being written.
        Tweens::localMoveY(tile, 5, 1).loops(-1, LoopType::Yoyo);
    }
    engine.step(1.0 / 60);
    for (auto _ : state) engine.tweens().update(1.0f / 60, 1.0f / 60);
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenUpdateLinkedTransforms)->Unit(benchmark::kMicrosecond);

void BM_TweenCreateAndFinish(benchmark::State& state) {
    Engine engine(benchConfig());
    std::vector<float> values(kTweens);
    for (auto _ : state) {
        for (float& value : values) {
            // The 0.01 s duration is shorter than the 1/60 s step (about 0.0167 s), so one step is
            // enough to finish the batch. With a longer duration, unfinished tweens would pile up
            // from one iteration to the next.
            Tweens::to([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.01f);
        }
        // Unlike the two benchmarks above, this times a full engine step as well as the creation
        // of the tweens.
        engine.step(1.0 / 60);
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenCreateAndFinish)->Unit(benchmark::kMillisecond);

}  // namespace
