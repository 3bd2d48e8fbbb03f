// The longest frame while the play scene loads and its song starts, against
// a plain frame of the same song's play: a free-play start of each packaged
// song from a booted game, loaded in the background as a window would
// (frames go on while files are read), stepped at 60 frames a second in real
// time. The load begins with the request and ends one second after the
// music starts; the stage's intro is skipped at once. Headless (frames build
// their draw lists only) and offscreen (drawn by the software renderer into
// a hidden 540x960 window, as on screen).
// Counters: longest_ms, plain_ms (median frame of the two seconds after
// that), ratio (longest / plain), load_frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "rhythm/GameController.h"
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

void playSceneLoad(benchmark::State& state, const std::string& song, bool offscreen) {
    double longest = 0, plain = 0;
    std::size_t loadFrames = 0;
    for (auto _ : state) {
        GameBench game({.deterministicLoads = false, .offscreen = offscreen});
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
        longest = *std::max_element(loading.begin(), loading.end());
        plain = median(playing);
        loadFrames = loading.size();
    }
    state.counters["longest_ms"] = longest * 1000;
    state.counters["plain_ms"] = plain * 1000;
    state.counters["ratio"] = plain > 0 ? longest / plain : 0;
    state.counters["load_frames"] = double(loadFrames);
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
    }
    return true;
}();

}  // namespace
}  // namespace tunefall::bench
