#pragma once
// Component-wise closeness of vectors, for positions that go through float maths.
#include <gtest/gtest.h>

#include "engine/math/Vec.h"

namespace tunefall::test {

inline void expectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace tunefall::test
