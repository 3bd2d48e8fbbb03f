/*
 * Keeps the screen's size, safe area and orientation in one state object that the static accessors
 * read and the setters change.
 */
#include "engine/render/Screen.h"

#include <optional>

#include "engine/core/RunLocal.h"

namespace engine {
namespace {

struct ScreenState {
    int width = 540;
    int height = 960;
    std::optional<Rect> safeArea;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

RunLocal<ScreenState> state;

}  // namespace

int Screen::width() { return state->width; }
int Screen::height() { return state->height; }

Rect Screen::safeArea() {
    const ScreenState& s = *state;
    // Computed on each read when no area is set, so it follows later size changes.
    return s.safeArea.value_or(Rect{0, 0, float(s.width), float(s.height)});
}

ScreenOrientation Screen::orientation() { return state->orientation; }
float Screen::dpi() { return 160; }

void Screen::setSize(int width, int height) {
    // Sizes below 1 become 1, which keeps divisions by the screen size, as in Camera::aspect(),
    // away from zero.
    state->width = width > 0 ? width : 1;
    state->height = height > 0 ? height : 1;
}

void Screen::setSafeArea(Rect area) { state->safeArea = area; }
void Screen::clearSafeArea() { state->safeArea.reset(); }
void Screen::setOrientation(ScreenOrientation orientation) { state->orientation = orientation; }

}  // namespace engine
