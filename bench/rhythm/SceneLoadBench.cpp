// The longest frame while a scene loads, against a plain frame of that scene,
// loaded in the background as a window would (frames go on while files are
// read) from a booted game, stepped at 60 frames a second in real time:
// - playSceneLoad: a free-play start of a song, from the request to one
//   second after its music starts (the stage's intro skipped at once); the
//   plain frames are those of the two seconds of play after that;
// - sceneLoad: "Main" and the menu scenes, from the request to one second
//   after the scene is active; the plain frames are the two seconds after.
// Headless (frames build their draw lists only) and offscreen (drawn by the
// software renderer into a hidden 540x960 window, as on screen).
// Counters: longest_ms, plain_ms (median plain frame), ratio, load_frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "rhythm/GameController.h"
#include "engine/scene/SceneManager.h"
#include "rhythm/MusicController.h"
#include "support/GameBench.h"

namespace tunefall::bench {
namespace {

using Steady = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60;

// Steps one frame, paced to 60 a second; returns how long the step took.
double pacedStep(GameBench& game, Steady::time_point& next) {
    next += std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(kFrame));
    std::this_thread::sleep_until(next);
    const Steady::time_point began = Steady::now();
    game.engine().step(kFrame);
    return std::chrono::duration<double>(Steady::now() - began).count();
}

bool musicPlaying(const GameBench& game) {
    const GameController* controller = game.controller();
    return controller && controller->musicController && controller->musicController->GetCurrentTimePlay() > 0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void reportLoad(benchmark::State& state, const std::vector<double>& loading, const std::vector<double>& plainFrames) {
    const double longest = loading.empty() ? 0 : *std::max_element(loading.begin(), loading.end());
    const double plain = median(plainFrames);
    state.counters["longest_ms"] = longest * 1000;
    state.counters["plain_ms"] = plain * 1000;
    state.counters["ratio"] = plain > 0 ? longest / plain : 0;
    state.counters["load_frames"] = double(loading.size());
}

void playSceneLoad(benchmark::State& state, const std::string& song, bool offscreen) {
    for (auto _ : state) {
        GameBench game({.deterministicLoads = false, .offscreen = offscreen, .dataDir = {}});
        Steady::time_point next = Steady::now();
        for (int i = 0; i < 30; ++i) pacedStep(game, next);
        game.startSong(song, DifficultMode::normal, true);
        std::vector<double> loading;
        int afterStart = -1;
        const Steady::time_point deadline = Steady::now() + std::chrono::seconds(30);
        while (afterStart < 60 && Steady::now() < deadline) {
            if (GameController* controller = game.controller(); controller && controller->skipAction) {
                controller->SkipAnimation();
            }
            loading.push_back(pacedStep(game, next));
            if (afterStart >= 0) {
                ++afterStart;
            } else if (musicPlaying(game)) {
                afterStart = 0;
            }
        }
        if (afterStart < 60) {
            state.SkipWithError("the song did not start");
            return;
        }
        std::vector<double> playing;
        for (int i = 0; i < 120; ++i) playing.push_back(pacedStep(game, next));
        reportLoad(state, loading, playing);
    }
}

void sceneLoad(benchmark::State& state, const std::string& scene, bool offscreen) {
    std::vector<double> loading, plain;
    for (auto _ : state) {
        GameBench game({.deterministicLoads = false, .offscreen = offscreen, .dataDir = {}});
        Steady::time_point next = Steady::now();
        for (int i = 0; i < 30; ++i) pacedStep(game, next);
        engine::SceneLoad load = game.engine().scenes().loadSceneAsync(scene);
        loading.clear();
        const Steady::time_point deadline = Steady::now() + std::chrono::seconds(30);
        while (!load.isDone() && Steady::now() < deadline) loading.push_back(pacedStep(game, next));
        if (!load.isDone() || load.failed()) {
            state.SkipWithError("the scene did not load");
            return;
        }
        for (int i = 0; i < 60; ++i) loading.push_back(pacedStep(game, next));
        plain.clear();
        for (int i = 0; i < 120; ++i) plain.push_back(pacedStep(game, next));
    }
    reportLoad(state, loading, plain);
}

const bool registered = [] {
    for (const bool offscreen : {false, true}) {
        for (const char* song : {"tutorial", "linh-lan_mua-thu-ha-noi", "bao-khang_pho-dem"}) {
            const std::string name = std::string("playSceneLoad/") + (offscreen ? "offscreen/" : "headless/") + song;
            benchmark::RegisterBenchmark(name.c_str(),
                                         [song = std::string(song), offscreen](benchmark::State& state) {
                                             playSceneLoad(state, song, offscreen);
                                         })
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
        for (const char* scene : {"Main", "ModeSelect", "LevelSelect", "Home"}) {
            const std::string name = std::string("sceneLoad/") + (offscreen ? "offscreen/" : "headless/") + scene;
            benchmark::RegisterBenchmark(name.c_str(),
                                         [scene = std::string(scene), offscreen](benchmark::State& state) {
                                             sceneLoad(state, scene, offscreen);
                                         })
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace tunefall::bench
