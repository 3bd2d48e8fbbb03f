#pragma once
// Where the interface lands on a screen, read headless from the laid-out
// rectangles: the phone shapes from 4:3 to 21:9 (portrait and landscape,
// with and without notches), what the canvases that fit a "SafeArea" draw,
// and whether it keeps inside the safe area.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/math/Rect.h"
#include "engine/object/SceneObject.h"
#include "support/PhoneShapes.h"
#include "support/TestEngine.h"

namespace tunefall::test {

// Portrait and landscape from 4:3 to 21:9, with and without notches.
inline const Shape kLayoutShapes[] = {
    {"Tall_1080x2400", 1080, 2400, std::nullopt},
    {"TallNotched_1080x2400", 1080, 2400, engine::Rect{0, 48, 1080, 2262}},
    {"Tall_1170x2532", 1170, 2532, engine::Rect{0, 102, 1170, 2328}},
    {"Phone_1080x1920", 1080, 1920, std::nullopt},
    {"Tablet_1536x2048", 1536, 2048, std::nullopt},
    {"Ultra_1080x2520", 1080, 2520, std::nullopt},
    {"Landscape_960x540", 960, 540, std::nullopt},
    {"LandscapeNotched_2400x1080", 2400, 1080, engine::Rect{90, 0, 2220, 1080}},
    {"UltraLandscape_2520x1080", 2520, 1080, std::nullopt},
    {"TabletLandscape_2048x1536", 2048, 1536, std::nullopt},
};

TestEngineOptions screenSized(int width, int height);

engine::Rect screenRectOf(const engine::SceneObject& object);

// What the canvases that fit a "SafeArea" draw, by path from the canvas;
// with `evenHidden`, also the hidden parts (panels that show later).
std::map<std::string, engine::Rect> drawnByFittedCanvases(bool evenHidden = false);

::testing::AssertionResult inside(const engine::Rect& inner, const engine::Rect& outer);
bool overlap(const engine::Rect& a, const engine::Rect& b);

// A backdrop (a panel's dimming) covers the whole screen, notches included;
// everything else on screen stays inside the safe area (a panel parked off
// screen for its slide-in is not seen).
void expectBackdropsOrInsideTheSafeArea(const std::map<std::string, engine::Rect>& drawn);

// The same rectangle to half a pixel.
void expectSameRect(const engine::Rect& got, const engine::Rect& want, const std::string& what);

// What a window does when it is resized or a phone turned.
void turnScreen(int width, int height);

}  // namespace tunefall::test
