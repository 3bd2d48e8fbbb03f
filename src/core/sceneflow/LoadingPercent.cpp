/*
 * Advances a loading percentage by one random step, capped below 100.
 */
#include "core/sceneflow/LoadingPercent.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace tunefall {

int LoadingPercent::Tick(int percent) {
    if (percent > kHighestCreeping - 1) return percent;
    const int step = steps[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(steps.size())))];
    // From 97, a step of 5 gives 102, cut to 99.
    return std::min(percent + step, kHighestCreeping);
}

}  // namespace tunefall
