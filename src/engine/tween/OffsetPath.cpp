/*
 * Builds the point lists for punches and shakes and reads positions along them. Both builders take
 * their number of points from pointCount(), fill all but the last with offsets and close with
 * zero. The zero at the start is not stored; at() supplies it, so a path has as many segments as
 * points.
 */
#include "engine/tween/OffsetPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180;

}  // namespace

int OffsetPath::pointCount(float duration, int vibrato) {
    // At least 2, so one real offset comes before the closing zero; negative input counts as 0. A
    // vibrato of 10 over 0.5 seconds gives 5 points.
    return std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));
}

OffsetPath OffsetPath::punch(Vec3 punch, float duration, int vibrato, float elasticity) {
    elasticity = clamp01(elasticity);
    const int count = pointCount(duration, vibrato);
    std::vector<Vec3> points;
    points.reserve(count);
    for (int i = 0; i < count - 1; ++i) {
        const float remaining = 1 - static_cast<float>(i) / count;
        // With 5 points, a punch of 10 and elasticity 0.5, the offsets are 10, -4, 6, -2 and the
        // closing 0.
        points.push_back(i % 2 == 0 ? punch * remaining : punch * (-remaining * elasticity));
    }
    points.push_back(Vec3::zero());
    return OffsetPath(std::move(points));
}

OffsetPath OffsetPath::shake(Vec3 strength, float duration, int vibrato, float randomness, bool fadeOut,
                             RandomSource& random) {
    const int count = pointCount(duration, vibrato);
    std::vector<Vec3> points;
    points.reserve(count);
    float angle = random.range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        const float size = fadeOut ? 1 - static_cast<float>(i) / count : 1;
        // The half turn sends each jolt roughly back across the start; with randomness 0 they all
        // lie on one line.
        if (i > 0) angle = angle - 180 + random.range(-randomness, randomness);
        const float radians = angle * kDegreesToRadians;
        // The angle covers only x and y, so z swaps sides by turns, at half to full strength.
        const float depthSign = i % 2 == 0 ? 1.0f : -1.0f;
        points.push_back({std::cos(radians) * strength.x * size, std::sin(radians) * strength.y * size,
                          depthSign * random.range(0.5f, 1.0f) * strength.z * size});
    }
    points.push_back(Vec3::zero());
    return OffsetPath(std::move(points));
}

Vec3 OffsetPath::at(float progress) const {
    if (progress >= 1 || points_.empty()) return Vec3::zero();
    if (!(progress > 0)) return Vec3::zero();  // NaN included
    const float scaledIndex = progress * static_cast<float>(points_.size());
    // Rounding can lift a progress just under 1 to the full size, one past the last point.
    const std::size_t index = std::min(static_cast<std::size_t>(scaledIndex), points_.size() - 1);
    const float fraction = scaledIndex - static_cast<float>(index);
    const Vec3 from = index == 0 ? Vec3::zero() : points_[index - 1];
    const Vec3 to = points_[index];
    // On the punch path above, progress 0.5 is index 2 and fraction 0.5: halfway from -4 to 6,
    // which is 1.
    return from + (to - from) * fraction;
}

}  // namespace engine
