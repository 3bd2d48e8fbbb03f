// The memory of a song of two three-minute tracks (an instrumental and a
// vocal MP3, put in the data folder as a download would be), played to its
// end by the headless game: the audio it holds meanwhile (audio_MiB, the
// samples or chunks of both tracks, at most) and the peak resident memory
// of the process (peak_MiB; run this benchmark alone for a clean figure).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "rhythm/GameController.h"
#include "rhythm/MusicController.h"
#include "rhythm/MusicPlayer.h"
#include "support/GameBench.h"
#include "support/ScratchFolder.h"
#include "support/SongFile.h"

namespace tunefall::bench {
namespace {

constexpr int kTrackSeconds = 180;
constexpr const char* kSong = "tutorial";

double mebibytes(double bytes) { return bytes / (1024.0 * 1024.0); }

// Both tracks, written once per run into one data folder.
const std::filesystem::path& songData() {
    static test::ScratchFolder folder("bench-song");
    static const bool written = [] {
        std::filesystem::create_directories(folder / "MusicData");
        return writeMusicLikeMp3(folder / "MusicData" / (std::string(kSong) + "_Inst.mp3"), kTrackSeconds, 1) &&
               writeMusicLikeMp3(folder / "MusicData" / (std::string(kSong) + "_Voices.mp3"), kTrackSeconds, 2);
    }();
    (void)written;
    return folder.path();
}

double audioHeld(const GameBench& game) {
    const GameController* controller = game.controller();
    const MusicPlayer* player = controller && controller->musicController ? controller->musicController->musicPlayer.get() : nullptr;
    if (!player) return 0;
    double bytes = 0;
    for (const auto& source : {player->instSource, player->voiceSource}) {
        if (source && source->clip()) bytes += double(source->clip()->memoryBytes());
    }
    return bytes;
}

double peakResident() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * 1024.0;
}

void songOfTwoThreeMinuteTracks(benchmark::State& state) {
    const std::filesystem::path& data = songData();
    double held = 0, peak = 0;
    for (auto _ : state) {
        GameBench game({.dataDir = data});
        game.startSong(kSong, DifficultMode::normal);
        if (!game.waitUntilPlaying()) {
            state.SkipWithError("the song did not start");
            return;
        }
        for (int i = 0; i < (kTrackSeconds + 5) * 60; ++i) {
            game.engine().step(1.0 / 60);
            if (i % 60 == 0) held = std::max(held, audioHeld(game));
        }
        peak = peakResident();
    }
    state.counters["audio_MiB"] = mebibytes(held);
    state.counters["peak_MiB"] = mebibytes(peak);
}
BENCHMARK(songOfTwoThreeMinuteTracks)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tunefall::bench
