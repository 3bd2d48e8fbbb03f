/*
 * Samples a curve's sorted keys by binary search.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace engine {

float AnimationCurve::sample(double time) const {
    if (keys.empty()) return 0;
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](double t, const CurveKey& key) { return t < key.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const CurveKey& before = *(after - 1);
    if (interpolation == CurveInterpolation::Constant) return before.value;
    const double span = after->time - before.time;
    // The search guarantees before.time <= time < after->time. Keys 2 at time 1 and 6 at time 2,
    // sampled at 1.25, give t = 0.25 and value 3.
    const double t = span > 0 ? (time - before.time) / span : 1.0;
    return static_cast<float>(before.value + (after->value - before.value) * t);
}

}  // namespace engine
