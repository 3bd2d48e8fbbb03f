// What a 512x512 PNG costs to decode (loading a packaged image) and to encode
// (saving a screenshot or a generated picture).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/graphics/Texture2D.h"

namespace {

constexpr int kSide = 512;

// Smooth gradients with a little noise and a soft alpha edge: compresses like
// game art does, unlike a flat colour or pure noise.
engine::Texture2D artLikeTexture() {
    engine::Texture2D texture(kSide, kSide);
    std::mt19937 random(7);
    std::span<std::uint8_t> bytes = texture.bytes();
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            std::uint8_t* pixel = bytes.data() + (static_cast<std::size_t>(y) * kSide + x) * 4;
            const int noise = static_cast<int>(random() % 8);
            pixel[0] = static_cast<std::uint8_t>(x / 2 + noise);
            pixel[1] = static_cast<std::uint8_t>(y / 2 + noise);
            pixel[2] = static_cast<std::uint8_t>((x + y) / 4);
            pixel[3] = static_cast<std::uint8_t>(x < 16 ? x * 16 : 255);
        }
    }
    return texture;
}

void BM_DecodePng512(benchmark::State& state) {
    const auto encoded = artLikeTexture().encodeToPNG();
    if (!encoded.ok()) {
        state.SkipWithError(encoded.error().c_str());
        return;
    }
    engine::Texture2D texture;
    for (auto _ : state) {
        if (!texture.loadImage(encoded.value())) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(texture.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kSide * kSide * 4);
}
BENCHMARK(BM_DecodePng512)->Unit(benchmark::kMillisecond);

void BM_EncodePng512(benchmark::State& state) {
    const engine::Texture2D texture = artLikeTexture();
    for (auto _ : state) {
        auto encoded = texture.encodeToPNG();
        if (!encoded.ok()) state.SkipWithError(encoded.error().c_str());
        benchmark::DoNotOptimize(encoded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kSide * kSide * 4);
}
BENCHMARK(BM_EncodePng512)->Unit(benchmark::kMillisecond);

}  // namespace
