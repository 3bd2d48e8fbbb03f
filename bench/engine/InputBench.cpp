// What latching input costs each frame: a busy frame of a rhythm chart played
// with ten fingers (every finger moving, a tap starting and ending) and the
// logical buttons and axes of the built-in map.
#include <benchmark/benchmark.h>

#include "engine/input/InputSystem.h"

using namespace engine;

namespace {

constexpr int kFingers = 10;

void BM_InputFrameTenFingers(benchmark::State& state) {
    InputSystem input(InputMap::builtIn());
    for (int f = 0; f < kFingers; ++f) input.fingerDown(f, {float(f) * 50, 100});
    input.pressKey(KeyCode::RightArrow);
    input.beginFrame(1.0f / 60);
    float y = 100;
    for (auto _ : state) {
        y += 1;
        for (int f = 0; f < kFingers - 1; ++f) input.fingerMove(f, {float(f) * 50, y});
        input.fingerUp(kFingers - 1, {450, y});
        input.fingerDown(kFingers - 1, {450, y});
        input.beginFrame(1.0f / 60);
        benchmark::DoNotOptimize(input.devices().touches().data());
    }
}
BENCHMARK(BM_InputFrameTenFingers);

}  // namespace
