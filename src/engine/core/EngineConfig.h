#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputMap.h"
#include "engine/math/Rect.h"
#include "engine/render/Screen.h"

namespace engine {

// Where frames go: nowhere (layout and draw lists only), a visible window, or
// a hidden window drawn by the software renderer (the same pixels on every
// machine, for reference images and screenshots).
enum class DisplayMode { Headless, Window, Offscreen };

struct EngineConfig {
    // Headless: no window (unless offscreen) and no audio device; the caller
    // steps the clock.
    bool headless = true;
    // A hidden window with the software renderer, whatever `headless` says.
    bool offscreen = false;
    // A visible window uses the software renderer even when a hardware one exists.
    bool softwareRenderer = false;
    std::filesystem::path assetsDir = "assets";
    // The persistent data folder (preferences, saved files). Empty: the
    // platform's per-user data folder.
    std::filesystem::path dataDir;
    // The screen in pixels; a window reports its own size once open.
    int windowWidth = 540;
    int windowHeight = 960;
    // Pixels, bottom-left origin; none: the whole screen.
    std::optional<Rect> safeArea;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    // World drawing order, back to front. "Default" comes first unless listed.
    std::vector<std::string> sortingLayers{"Default"};
    // The input map when the assets have none, or a malformed one.
    InputMap builtInInput = InputMap::builtIn();
    std::string windowTitle = "Tunefall";
    // 0: seeded from the clock.
    std::uint64_t randomSeed = 0;
    // Behave as a phone: screens watch orientation and safe area, not size.
    bool mobilePlatform = false;
    float fixedDeltaTime = 0.02f;
    int targetFrameRate = 60;

    DisplayMode displayMode() const {
        if (offscreen) return DisplayMode::Offscreen;
        return headless ? DisplayMode::Headless : DisplayMode::Window;
    }
};

// $XDG_DATA_HOME/tunefall, else ~/.local/share/tunefall, else ./tunefall-data.
std::filesystem::path defaultDataDir();

}  // namespace engine
