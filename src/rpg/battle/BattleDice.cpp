#include "rpg/battle/BattleDice.h"

#include "engine/core/Random.h"

namespace tunefall {
namespace {

// 2^24 + 1 evenly spaced steps reach both ends exactly in single precision.
constexpr int kSteps = 1 << 24;

BattleDice* injected = nullptr;

}  // namespace

float EngineDice::between(float low, float high) {
    const float t = static_cast<float>(engine::Random::range(0, kSteps + 1)) / static_cast<float>(kSteps);
    return (1.0f - t) * low + t * high;
}

int EngineDice::below(int count) { return engine::Random::range(0, count); }

BattleDice& battleDice() {
    static EngineDice engineDice;
    return injected ? *injected : engineDice;
}

void setBattleDice(BattleDice* dice) { injected = dice; }

}  // namespace tunefall
