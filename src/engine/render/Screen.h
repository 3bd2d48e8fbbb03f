#pragma once
// The screen the game draws on, in pixels: its size, the safe area (the part
// not covered by notches or rounded corners) and the orientation. A window
// reports its own size; headless runs and tests set them. Rectangles use the
// bottom-left origin, like the interface's coordinates.
#include "engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct Screen {
    static int width();
    static int height();
    // The whole screen unless a safe area was set.
    static Rect safeArea();
    static ScreenOrientation orientation();
    static float dpi();

    // Keeps a set safe area; a safe area that was never set follows the size.
    static void setSize(int width, int height);
    static void setSafeArea(Rect area);
    static void clearSafeArea();
    static void setOrientation(ScreenOrientation orientation);
};

}  // namespace engine
