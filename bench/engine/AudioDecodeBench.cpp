// Decoding a three-minute stereo 44.1 kHz song from MP3 into memory: the
// time a song takes to become playable, and the memory it then holds.
#include <benchmark/benchmark.h>

#include <sndfile.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <vector>

#include "engine/audio/AudioDecoder.h"

namespace {

constexpr int kRate = 44100;
constexpr int kSeconds = 180;

// Music-like content (chords with a little noise), encoded once per run.
class SongFile {
public:
    SongFile() : path_(std::filesystem::temp_directory_path() / ("tunefall-bench-song-" + std::to_string(::getpid()) + ".mp3")) {
        SF_INFO info{};
        info.samplerate = kRate;
        info.channels = 2;
        info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
        SNDFILE* out = sf_open(path_.c_str(), SFM_WRITE, &info);
        if (!out) return;
        std::mt19937 random(3);
        std::uniform_real_distribution<float> noise(-0.02f, 0.02f);
        std::vector<float> second(std::size_t(kRate) * 2);
        for (int s = 0; s < kSeconds; ++s) {
            for (int i = 0; i < kRate; ++i) {
                const double t = s + double(i) / kRate;
                const float chord = float(0.2 * std::sin(2 * M_PI * 220 * t) + 0.15 * std::sin(2 * M_PI * 277.2 * t) +
                                          0.1 * std::sin(2 * M_PI * 329.6 * t));
                second[std::size_t(2 * i)] = chord + noise(random);
                second[std::size_t(2 * i + 1)] = chord * 0.8f + noise(random);
            }
            sf_writef_float(out, second.data(), kRate);
        }
        sf_close(out);
    }
    ~SongFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

double peakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void decodeThreeMinuteMp3(benchmark::State& state) {
    static const SongFile song;
    const double peakBefore = peakResidentMiB();
    std::size_t bytes = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine::Result<engine::ClipSamples> decoded = engine::decodeAudioFile(song.path());
        if (!decoded) {
            state.SkipWithError(decoded.error().c_str());
            return;
        }
        bytes = decoded.value().bytes();
        frames = decoded.value().frames();
        benchmark::DoNotOptimize(decoded.value().samples.data());
    }
    state.counters["decoded_MiB"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["file_MiB"] = double(std::filesystem::file_size(song.path())) / (1024.0 * 1024.0);
    state.counters["peak_rise_MiB"] = peakResidentMiB() - peakBefore;
    state.counters["seconds"] = double(frames) / kRate;
}

}  // namespace

BENCHMARK(decodeThreeMinuteMp3)->Unit(benchmark::kMillisecond)->Iterations(3);
