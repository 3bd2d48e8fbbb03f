#pragma once
// The engine's random source: one seeded generator per run, so tests can fix
// the seed and replay the same numbers.
#include <cstdint>
#include <random>

namespace engine {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : generator_(seed) {}
    void seed(std::uint64_t seed) { generator_.seed(seed); }
    // Uniform in [0, 1).
    float value();
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);

private:
    std::mt19937_64 generator_;
};

struct Random {
    static float value();
    static int range(int minInclusive, int maxExclusive);
    static float range(float minInclusive, float maxInclusive);
    static void seed(std::uint64_t seed);
};

}  // namespace engine
