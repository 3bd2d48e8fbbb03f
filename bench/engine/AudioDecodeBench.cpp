// Decoding a three-minute stereo 44.1 kHz song from MP3 into memory: the
// time a song takes to become playable, and the memory it then holds.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "support/SongFile.h"

namespace {

constexpr int kSeconds = 180;

// Encoded once per run.
class SongFile {
public:
    // The process id in the name keeps runs at the same time from overwriting or deleting each
    // other's song.
    SongFile() : path_(std::filesystem::temp_directory_path() / ("tunefall-bench-song-" + std::to_string(::getpid()) + ".mp3")) {
        tunefall::bench::writeMusicLikeMp3(path_, kSeconds);
    }
    ~SongFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// On Linux ru_maxrss is in KiB, hence the division by 1024. It is a high-water mark for the whole
// process and does not fall when memory is freed.
double peakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void decodeThreeMinuteMp3(benchmark::State& state) {
    // Static, so the encoding happens on the first call only, outside the timed loop, and the file
    // is removed at program exit.
    static const SongFile song;
    // Taken after the encoding, whose peak is thus already included. The rise reported below shows
    // only what decoding adds beyond the highest point reached before.
    const double peakBefore = peakResidentMiB();
    std::size_t bytes = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine::Result<engine::ClipSamples> decoded = engine::decodeAudioFile(song.path());
        if (!decoded) {
            state.SkipWithError(decoded.error().c_str());
            return;
        }
        // The decoded song is destroyed at the end of each pass, so its sizes are kept here for
        // the counters.
        bytes = decoded.value().bytes();
        frames = decoded.value().frames();
        benchmark::DoNotOptimize(decoded.value().samples.data());
    }
    state.counters["decoded_MiB"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["file_MiB"] = double(std::filesystem::file_size(song.path())) / (1024.0 * 1024.0);
    state.counters["peak_rise_MiB"] = peakResidentMiB() - peakBefore;
    state.counters["seconds"] = double(frames) / tunefall::bench::kSongRate;
}

}  // namespace

BENCHMARK(decodeThreeMinuteMp3)->Unit(benchmark::kMillisecond)->Iterations(3);
