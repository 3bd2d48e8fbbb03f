// What a frame of the rhythm battle costs with many tiles on screen: the
// packaged game plays a generated chart dense enough to keep about 200 (or
// 1,000) tiles live, while ten fingers are on the screen: eight holding the
// lanes on the tap line and moving a little, one tapping down and one
// lifting every frame. Reports the logic and rendering shares of a frame
// (logic_us, render_us) and the tiles live on average. The 1,000-tile frame's
// logic should cost about five times the 200-tile one's: bookkeeping that
// grows faster than the tiles shows as a larger ratio.
// TUNEFALL_BENCH_FRAMES sets the frames measured (default 1200). For an
// instruction profile of the measured frames only:
//   TUNEFALL_BENCH_FRAMES=200 valgrind --tool=callgrind --collect-atstart=no
//     --toggle-collect='*measuredFrame*' build/release/bench/tunefall_bench
//     --benchmark_filter=playFrames/200
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "rhythm/GameController.h"
#include "support/GameBench.h"
#include "support/GeneratedChart.h"

namespace tunefall::bench {
namespace {

constexpr const char* kSong = "linh-lan_mua-thu-ha-noi";
constexpr double kFrame = 1.0 / 60;
constexpr int kHeldFingers = 8;

int framesMeasured() {
    const char* text = std::getenv("TUNEFALL_BENCH_FRAMES");
    const int frames = text ? std::atoi(text) : 0;
    return frames > 0 ? frames : 1200;
}

// Entries per row (26 rows a second) that keep about this many tiles live.
int entriesPerRowFor(int liveTiles) { return liveTiles >= 1000 ? 20 : 4; }
constexpr double kRowSeconds = 1.0 / 26;

class Fingers {
public:
    explicit Fingers(GameBench& game) : game_(game) {
        for (int f = 0; f < kHeldFingers; ++f) game_.engine().input().fingerDown(f, game_.laneOnTapLine(f % 4));
    }
    void beforeFrame() {
        ++frame_;
        engine::InputSystem& input = game_.engine().input();
        for (int f = 0; f < kHeldFingers; ++f) {
            const engine::Vec2 at = game_.laneOnTapLine(f % 4);
            input.fingerMove(f, {at.x + float(frame_ % 3), at.y});
        }
        const long long tap = 100 + frame_;
        input.fingerDown(tap, game_.laneOnTapLine(frame_ % 4));
        if (frame_ > 1) input.fingerUp(tap - 1, game_.laneOnTapLine((frame_ - 1) % 4));
    }

private:
    GameBench& game_;
    long long frame_ = 0;
};

// One frame of play; apart so that a profiler can collect it alone.
[[gnu::noinline]] void measuredFrame(GameBench& game, Fingers& fingers) {
    fingers.beforeFrame();
    game.engine().step(kFrame);
}

void playFrames(benchmark::State& state) {
    GameBench game;
    ChartShape shape;
    shape.entriesPerRow = entriesPerRowFor(int(state.range(0)));
    shape.rowSeconds = kRowSeconds;
    game.writeData(std::string(kSong) + ".json", generatedChart(shape));
    game.startSong(kSong, DifficultMode::normal);
    if (!game.waitUntilPlaying()) {
        state.SkipWithError("the song did not start");
        return;
    }
    *GameController::notDie = true;
    Fingers fingers(game);
    for (int i = 0; i < 240; ++i) {
        fingers.beforeFrame();
        game.engine().step(kFrame);
    }
    double logic = 0, render = 0, live = 0;
    for (auto _ : state) {
        measuredFrame(game, fingers);
        logic += game.engine().lastFrameTimings().logicSeconds;
        render += game.engine().lastFrameTimings().renderSeconds;
        live += game.liveTiles();
    }
    const double frames = double(state.iterations());
    state.counters["logic_us"] = logic / frames * 1e6;
    state.counters["render_us"] = render / frames * 1e6;
    state.counters["live_tiles"] = live / frames;
    if (!game.controller()->isPlaying()) state.SkipWithError("the song ended or stopped while measuring");
}
BENCHMARK(playFrames)->Arg(200)->Arg(1000)->Iterations(framesMeasured())->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tunefall::bench
