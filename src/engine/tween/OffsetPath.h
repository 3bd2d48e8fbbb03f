#pragma once
// The paths punches and shakes follow: offsets from the value the tween
// starts at, visited at equal time intervals, always ending on a zero offset
// so the value comes back exactly where it started.
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

class RandomSource;

class OffsetPath {
public:
    // Towards `punch` and back, `vibrato` swings a second, each smaller; the
    // way back overshoots by `elasticity` (0: never past the start, 1: as far
    // as the punch).
    static OffsetPath punch(Vec3 punch, float duration, int vibrato, float elasticity);
    // Random jolts of up to `strength` per axis, `vibrato` a second. Each
    // jolt's direction turns about half a circle from the last, give or take
    // `randomness` degrees; with `fadeOut` they shrink to nothing.
    static OffsetPath shake(Vec3 strength, float duration, int vibrato, float randomness, bool fadeOut,
                            RandomSource& random);

    // The offset at `progress` (0..1): straight lines between the points,
    // starting from zero; exactly zero at 1.
    Vec3 at(float progress) const;
    const std::vector<Vec3>& points() const { return points_; }

private:
    explicit OffsetPath(std::vector<Vec3> points) : points_(std::move(points)) {}
    static int pointCount(float duration, int vibrato);

    std::vector<Vec3> points_;
};

}  // namespace engine
