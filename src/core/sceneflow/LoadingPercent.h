#pragma once
// The percentage the loading overlays show while they are up: it creeps by a
// step drawn at random from a table that is mostly zeros (15/18 a frame on
// average) and stops at 99, so only the finish of a load shows 100.
#include <array>

namespace tunefall {

struct LoadingPercent {
    static constexpr std::array<int, 18> steps{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5};
    static constexpr int kHighestCreeping = 99;

    // One frame's creep of `percent` (a value at 99 or above stays as it is).
    static int Tick(int percent);
};

}  // namespace tunefall
