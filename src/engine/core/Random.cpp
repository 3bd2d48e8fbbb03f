/*
 * Draws numbers from one generator per RandomSource; the static Random functions forward to the
 * source of the engine that Engine::require() returns. Each draw advances a shared sequence, so
 * adding or removing one shifts the results of later callers.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {

float RandomSource::value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator_); }

int RandomSource::range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // This distribution includes both ends, hence the minus one: range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator_);
}

float RandomSource::range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    float t = std::uniform_real_distribution<float>(0.0f, 1.0f)(generator_);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::value() { return Engine::require().random().value(); }
int Random::range(int minInclusive, int maxExclusive) {
    return Engine::require().random().range(minInclusive, maxExclusive);
}
float Random::range(float minInclusive, float maxInclusive) {
    return Engine::require().random().range(minInclusive, maxInclusive);
}
void Random::seed(std::uint64_t seed) { Engine::require().random().seed(seed); }

}  // namespace engine
