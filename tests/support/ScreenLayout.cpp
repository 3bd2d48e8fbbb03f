/*
 * Measures where the interface lands by walking object trees and turning each visible graphic into
 * a screen rectangle keyed by its path. The map from drawnByFittedCanvases feeds
 * expectBackdropsOrInsideTheSafeArea, which judges every entry with inside and overlap. Screen
 * size and safe area are read from engine::Screen at the moment of the check, so a map taken
 * before turnScreen must not be judged after it.
 */
#include "support/ScreenLayout.h"

#include "engine/object/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneQueries.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace tunefall::test {
namespace {

void collectDrawn(const engine::SceneObject& object, const std::string& path, bool evenHidden,
                  std::map<std::string, engine::Rect>& drawn) {
    // Leaves the whole branch, since nothing below an inactive object is active in the hierarchy
    // either.
    if (!evenHidden && !object.activeInHierarchy()) return;
    for (engine::Graphic* graphic : object.getComponents<engine::Graphic>()) {
        // Without a RectTransform the rectangle stays empty and the size test below drops it;
        // screenRectOf needs the transform to exist.
        const engine::Rect rect = object.rectTransform() ? screenRectOf(object) : engine::Rect{};
        // `evenHidden` lifts the active check alone: disabled, fully transparent or zero-sized
        // graphics stay out. Siblings of the same name share a path, so the later one replaces the
        // earlier.
        if (graphic->enabled() && graphic->color().a > 0 && rect.width > 0 && rect.height > 0) drawn[path] = rect;
    }
    for (const auto& child : object.children()) collectDrawn(*child, path + "/" + child->name(), evenHidden, drawn);
}

}  // namespace

TestEngineOptions screenSized(int width, int height) {
    TestEngineOptions options = withGameAssets();
    options.screenWidth = width;
    options.screenHeight = height;
    return options;
}

engine::Rect screenRectOf(const engine::SceneObject& object) {
    return engine::screenBounds(engine::objectToScreen(object), object.rectTransform()->rect());
}

std::map<std::string, engine::Rect> drawnByFittedCanvases(bool evenHidden) {
    std::map<std::string, engine::Rect> drawn;
    for (engine::Canvas* canvas : engine::Canvas::liveCanvases()) {
        const engine::SceneObject& root = canvas->sceneObject();
        // Nested canvases are skipped here because the walk from their root canvas reaches them as
        // children.
        if (!canvas->isRootCanvas() || !root.findChild("SafeArea")) continue;
        for (const auto& child : root.children()) collectDrawn(*child, root.name() + "/" + child->name(), evenHidden, drawn);
    }
    return drawn;
}

::testing::AssertionResult inside(const engine::Rect& inner, const engine::Rect& outer) {
    // Allowed on each edge separately: against a screen 1080 wide, an inner rectangle from -0.5 to
    // 1080.5 passes and one starting at -0.6 fails.
    constexpr float kTolerance = 0.5f;
    if (inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance &&
        inner.xMax() <= outer.xMax() + kTolerance && inner.yMax() <= outer.yMax() + kTolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << inner.x << ", " << inner.y << ", " << inner.width << " x "
                                         << inner.height << ") is not inside (" << outer.x << ", " << outer.y << ", "
                                         << outer.width << " x " << outer.height << ")";
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    // Strict comparisons, so touching edges do not overlap: a panel parked at x = 1080 beside a
    // screen 1080 wide counts as off screen.
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

void expectBackdropsOrInsideTheSafeArea(const std::map<std::string, engine::Rect>& drawn) {
    const engine::Rect screen{0, 0, float(engine::Screen::width()), float(engine::Screen::height())};
    for (const auto& [path, rect] : drawn) {
        // The arguments are swapped on purpose: this asks whether the rectangle covers the screen,
        // not whether it lies in it.
        if (inside(screen, rect) || !overlap(rect, screen)) continue;  // a backdrop, or parked off screen
        EXPECT_TRUE(inside(rect, engine::Screen::safeArea())) << path;
    }
}

void expectSameRect(const engine::Rect& got, const engine::Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.5f) << what;
    EXPECT_NEAR(got.y, want.y, 0.5f) << what;
    EXPECT_NEAR(got.width, want.width, 0.5f) << what;
    EXPECT_NEAR(got.height, want.height, 0.5f) << what;
}

void turnScreen(int width, int height) {
    engine::Screen::setSize(width, height);
    // A square size counts as portrait.
    engine::Screen::setOrientation(width > height ? engine::ScreenOrientation::LandscapeLeft
                                                  : engine::ScreenOrientation::Portrait);
}

}  // namespace tunefall::test
