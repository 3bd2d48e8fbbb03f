#pragma once
// The five screen shapes every screen is drawn on for docs/screenshots (20:9,
// 19.5:9 with a notch and a home bar, 16:9, a 3:4 tablet, 16:9 landscape),
// the offscreen engine options of one of them and its safe area, and the
// base of the tests that draw screens into $TUNEFALL_SCREENSHOT_DIR (skipped
// without it; tools/screenshots.sh sets it to docs/screenshots).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "engine/render/Screen.h"
#include "support/TestEngine.h"

namespace tunefall::test {

struct Shape {
    const char* name;
    int width, height;
    std::optional<engine::Rect> safeArea = std::nullopt;  // pixels from the bottom-left corner
};

inline std::ostream& operator<<(std::ostream& out, const Shape& shape) { return out << shape.name; }

inline auto phoneShapes() {
    return ::testing::Values(Shape{"tall", 1080, 2400}, Shape{"notched", 1170, 2532, engine::Rect{0, 102, 1170, 2289}},
                             Shape{"phone", 1080, 1920}, Shape{"tablet", 1536, 2048}, Shape{"landscape", 960, 540});
}

inline std::string shapeName(const ::testing::TestParamInfo<Shape>& info) { return info.param.name; }

inline TestEngineOptions offscreenGame(const Shape& shape) {
    TestEngineOptions options = withGameAssets();
    options.offscreen = true;
    options.screenWidth = shape.width;
    options.screenHeight = shape.height;
    return options;
}

// Sets the shape's safe area on the screen of an engine made for it.
inline void fitSafeArea(const Shape& shape) {
    if (shape.safeArea) engine::Screen::setSafeArea(*shape.safeArea);
}

class ScreensOnShapes : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        const char* wanted = std::getenv("TUNEFALL_SCREENSHOT_DIR");
        if (!wanted || !*wanted) GTEST_SKIP() << "set TUNEFALL_SCREENSHOT_DIR to draw the screens";
        folder = wanted;
    }
    // name + "-" + the shape's name + ".png" in the folder.
    std::filesystem::path shot(const std::string& name) const {
        return folder / (name + "-" + std::string(GetParam().name) + ".png");
    }
    std::filesystem::path folder;
};

}  // namespace tunefall::test
