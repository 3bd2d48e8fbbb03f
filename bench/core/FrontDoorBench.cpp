// The longest frame of the front door: the hub "Main" read in the background
// and activated behind the boot screen, then "ModeSelect" loaded behind the
// scene loading overlay, against a plain frame of the hub standing idle (the
// same game, the same scene, nothing loading: the truth a loading frame is
// measured against). The goal is no frame over 20 ms. Headless: the frames
// are built and laid out, not drawn; stepped at 60 a second in real time
// with files read in the background, as a phone runs them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/GameBoot.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

using namespace engine;
using WallClock = std::chrono::steady_clock;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kGoalMilliseconds = 20;

struct FrameTimes {
    std::vector<double> milliseconds;
    WallClock::time_point next = WallClock::now();

    double step(Engine& engine) {
        next = std::max(next + std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(kFrame)),
                        WallClock::now());
        std::this_thread::sleep_until(next);
        const auto start = WallClock::now();
        engine.step(kFrame);
        const double taken = std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
        milliseconds.push_back(taken);
        return taken;
    }
    double longest() const { return milliseconds.empty() ? 0 : *std::max_element(milliseconds.begin(), milliseconds.end()); }
    double median() const {
        std::vector<double> sorted = milliseconds;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
    int over(double limit) const {
        return static_cast<int>(std::count_if(milliseconds.begin(), milliseconds.end(), [limit](double t) { return t > limit; }));
    }
};

EngineConfig benchConfig() {
    Log::setConsoleEnabled(false);
    EngineConfig config;
    config.assetsDir = TUNEFALL_ASSETS_DIR;
    config.dataDir = std::filesystem::temp_directory_path() / "tunefall-bench-front-door";
    config.randomSeed = 7;
    config.deterministicLoads = false;
    return config;
}

// Steps until `scene` is active, then `extra` frames more (its start and the overlay going).
bool stepInto(Engine& engine, const std::string& scene, FrameTimes& times, int extra) {
    for (int frame = 0; frame < 600 && engine.scenes().activeSceneName() != scene; ++frame) times.step(engine);
    for (int frame = 0; frame < extra; ++frame) times.step(engine);
    return engine.scenes().activeSceneName() == scene;
}

void BM_FrontDoorLongestLoadingFrame(benchmark::State& state) {
    double longestHub = 0, longestModeSelect = 0, plain = 0;
    int overGoal = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(benchConfig().dataDir);
        Engine engine(benchConfig());
        tunefall::bootGame(engine);
        engine.scenes().loadScene("Boot");
        FrameTimes hub, modeSelect, idle;
        if (!stepInto(engine, "Main", hub, 20)) state.SkipWithError("the hub did not come up");
        for (int frame = 0; frame < 120; ++frame) idle.step(engine);
        SceneObject::find("Canvas/SafeArea/Content/Menu/PlaySongs")->getComponent<Button>()->press();
        if (!stepInto(engine, "ModeSelect", modeSelect, 20)) state.SkipWithError("ModeSelect did not come up");
        longestHub = std::max(longestHub, hub.longest());
        longestModeSelect = std::max(longestModeSelect, modeSelect.longest());
        plain = idle.median();
        overGoal += hub.over(kGoalMilliseconds) + modeSelect.over(kGoalMilliseconds);
    }
    const double longest = std::max(longestHub, longestModeSelect);
    state.counters["longest_hub_frame_ms"] = longestHub;
    state.counters["longest_modeselect_frame_ms"] = longestModeSelect;
    state.counters["plain_frame_ms"] = plain;
    state.counters["longest_over_plain"] = plain > 0 ? longest / plain : 0;
    state.counters["frames_over_20ms"] = overGoal;
}
BENCHMARK(BM_FrontDoorLongestLoadingFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
