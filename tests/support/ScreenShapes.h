#pragma once
// The four screen shapes every screen is drawn on for docs/screenshots: a
// tall phone, a common phone, a tablet and a landscape screen.
#include <gtest/gtest.h>

#include <string>

namespace tunefall::test {

struct ScreenShape {
    const char* name;
    int width, height;
};

inline auto phoneShapes() {
    return ::testing::Values(ScreenShape{"tall", 1080, 2400}, ScreenShape{"phone", 1080, 1920},
                             ScreenShape{"tablet", 1536, 2048}, ScreenShape{"landscape", 960, 540});
}

inline std::string shapeName(const ::testing::TestParamInfo<ScreenShape>& info) { return info.param.name; }

}  // namespace tunefall::test
