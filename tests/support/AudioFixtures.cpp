/*
 * Makes test signals as interleaved 16-bit samples, writes them to sound files, and compares a
 * decoded clip with its source. A typical round trip writes a noise clip, decodes it elsewhere,
 * finds the shift with bestLag and passes that to correlationAt to judge the likeness. Both
 * comparisons read the first channel and cope with clips whose channel counts differ.
 */
#include "support/AudioFixtures.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace tunefall::test {

const char* extensionOf(FixtureFormat format) {
    switch (format) {
        case FixtureFormat::Wav: return ".wav";
        case FixtureFormat::Ogg: return ".ogg";
        case FixtureFormat::Mp3: return ".mp3";
    }
    return "";
}

// The frame count is cut down to a whole number: 0.5 seconds at 44100 Hz gives 22050 frames, or
// 44100 samples in stereo. The fixed seed makes repeated calls return the same clip.
engine::ClipSamples noiseClip(int channels, int rate, double seconds, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> white(-1.0, 1.0);
    engine::ClipSamples clip{channels, rate, {}};
    const auto frames = static_cast<std::int64_t>(seconds * rate);
    clip.samples.reserve(std::size_t(frames * channels));
    // Three one-pole low passes: the energy stays well inside the band an
    // MP3 encoder keeps.
    std::vector<std::array<double, 3>> stages(std::size_t(channels), {0.0, 0.0, 0.0});
    for (std::int64_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            double value = white(random);
            // The new state of one stage is the input of the next. From rest, an input of 1 leaves
            // the stages at 0.2, 0.04 and 0.008. Each channel has its own stages, so channels
            // don't leak into each other.
            for (double& stage : stages[std::size_t(c)]) value = stage = 0.8 * stage + 0.2 * value;
            // Filtering shrinks the noise, hence the large gain. Clamping comes before the cast so
            // that a rare peak can't wrap around in 16 bits.
            clip.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(value * 80000.0, -30000.0, 30000.0))));
        }
    }
    return clip;
}

engine::ClipSamples constantClip(int channels, int rate, std::int64_t frames, std::int16_t value) {
    return {channels, rate, std::vector<std::int16_t>(std::size_t(frames * channels), value)};
}

engine::ClipSamples rampClip(int channels, int rate, std::int64_t frames) {
    engine::ClipSamples clip{channels, rate, {}};
    for (std::int64_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) clip.samples.push_back(static_cast<std::int16_t>(i % 32768));
    }
    return clip;
}

engine::ClipSamples negated(const engine::ClipSamples& clip) {
    engine::ClipSamples out = clip;
    // -32768 has no positive twin in 16 bits, so it becomes 32767.
    for (std::int16_t& s : out.samples) s = static_cast<std::int16_t>(s == -32768 ? 32767 : -s);
    return out;
}

bool writeAudioFile(const std::filesystem::path& file, FixtureFormat format, const engine::ClipSamples& clip) {
    SF_INFO info{};
    info.samplerate = clip.sampleRate;
    info.channels = clip.channels;
    switch (format) {
        case FixtureFormat::Wav: info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16; break;
        case FixtureFormat::Ogg: info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS; break;
        case FixtureFormat::Mp3: info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III; break;
    }
    // An unsupported mix of format, rate and channels is turned down here, before any folder or
    // file is created.
    if (!sf_format_check(&info)) return false;
    std::filesystem::create_directories(file.parent_path());
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!out) return false;
    if (format == FixtureFormat::Mp3) {
        double quality = 0.0;  // the highest bit rate: decodes close to the source
        sf_command(out, SFC_SET_COMPRESSION_LEVEL, &quality, sizeof quality);
    }
    sf_count_t written = 0;
    if (format == FixtureFormat::Mp3) {
        // As float: libsndfile 1.2's 16-bit path into its MP3 encoder adds a
        // steady hiss of garbage to stereo files.
        std::vector<float> samples(clip.samples.size());
        // Dividing by 32768 maps the samples to -1 up to just below 1: 16384 becomes 0.5.
        std::transform(clip.samples.begin(), clip.samples.end(), samples.begin(), [](std::int16_t s) { return s / 32768.0f; });
        written = sf_writef_float(out, samples.data(), clip.frames());
    } else {
        written = sf_writef_short(out, clip.samples.data(), clip.frames());
    }
    sf_close(out);
    // Both counts are in frames, not samples. A short write returns false but leaves the file in
    // place.
    return written == clip.frames();
}

// Scores each lag by a plain sum of products, taking every third frame to save time. All lags
// share one window, which keeps i + lag inside both clips: with 1000 frames and maxLag 100, i runs
// from 100 to 899 and i + lag stays within 0 to 999. The clips need more than 2 * maxLag frames;
// otherwise all scores are 0 and -maxLag is returned. On a tie the smaller lag wins.
int bestLag(const engine::ClipSamples& source, const engine::ClipSamples& decoded, int maxLag) {
    const std::int64_t frames = std::min(source.frames(), decoded.frames());
    const std::int64_t from = maxLag, to = frames - maxLag;
    int best = 0;
    double bestScore = -1e300;
    for (int lag = -maxLag; lag <= maxLag; ++lag) {
        double score = 0;
        for (std::int64_t i = from; i < to; i += 3) {
            score += double(source.samples[std::size_t(i * source.channels)]) *
                     double(decoded.samples[std::size_t((i + lag) * decoded.channels)]);
        }
        if (score > bestScore) {
            bestScore = score;
            best = lag;
        }
    }
    return best;
}

// Dividing by both energies cancels loudness, so a quieter copy still scores near 1 and a negated
// one near -1. If either side is silent, or no frames overlap, the result is 0 instead of a
// division by zero.
double correlationAt(const engine::ClipSamples& source, const engine::ClipSamples& decoded, int lag) {
    const std::int64_t margin = std::abs(lag);
    const std::int64_t frames = std::min(source.frames(), decoded.frames()) - margin;
    double product = 0, sourceEnergy = 0, decodedEnergy = 0;
    for (std::int64_t i = margin; i < frames; ++i) {
        const double a = source.samples[std::size_t(i * source.channels)];
        const double b = decoded.samples[std::size_t((i + lag) * decoded.channels)];
        product += a * b;
        sourceEnergy += a * a;
        decodedEnergy += b * b;
    }
    return sourceEnergy > 0 && decodedEnergy > 0 ? product / std::sqrt(sourceEnergy * decodedEnergy) : 0;
}

}  // namespace tunefall::test
