#pragma once
// The four screen shapes every screen is drawn on for docs/screenshots, and
// the offscreen engine options of one of them.
#include <gtest/gtest.h>

#include <string>

#include "support/TestEngine.h"

namespace tunefall::test {

struct Shape {
    const char* name;
    int width, height;
};

inline auto phoneShapes() {
    return ::testing::Values(Shape{"tall", 1080, 2400}, Shape{"phone", 1080, 1920}, Shape{"tablet", 1536, 2048},
                             Shape{"landscape", 960, 540});
}

inline std::string shapeName(const ::testing::TestParamInfo<Shape>& info) { return info.param.name; }

inline TestEngineOptions offscreenGame(const Shape& shape) {
    TestEngineOptions options = withGameAssets();
    options.offscreen = true;
    options.screenWidth = shape.width;
    options.screenHeight = shape.height;
    return options;
}

}  // namespace tunefall::test
