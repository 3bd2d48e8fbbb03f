#pragma once
// The game's command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/debug/ScriptedKeys.h"

namespace tunefall {

struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;
};

enum class LaunchOrientation { Portrait, Landscape };

struct LaunchOptions {
    bool headless = false;
    // A hidden window drawn by the software renderer; frames follow each
    // other without waiting, as headless.
    bool offscreen = false;
    bool software = false;
    bool showHelp = false;
    // GameConstants::IS_TEST_MODE, with the debug console's field in a window.
    bool testMode = false;
    std::uint64_t frames = 0;  // 0: until the window closes
    std::string scene;
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    int width = 540;
    int height = 960;
    bool sizeGiven = false;
    // Pixels from the bottom-left corner.
    std::optional<ScreenArea> safeArea;
    LaunchOrientation orientation = LaunchOrientation::Portrait;
    std::uint64_t seed = 0;
    // A PNG of the last frame, written when the run ends.
    std::filesystem::path screenshot;
    // A free-play run of this song id, started in the play scene "Game".
    std::string song;
    // A story run of this week's songs, started in the play scene "Game".
    std::optional<int> week;
    // "easy", "normal" or "hard"; only with a song or a week.
    std::string difficulty = "normal";
    // The desktop analytics service's remote values (default: the file in
    // the data folder) and the frames until it reports them ready.
    std::filesystem::path remoteConfig;
    std::optional<std::uint64_t> remoteConfigFrames;
    // Keys (input map names: "up", "space"...) held down from the first frame
    // to the last, for scripted runs such as a screenshot of the walker.
    std::vector<std::string> heldKeys;
    // Keys down over stretches of frames (a walk, then a press of confirm).
    std::vector<KeyStretch> keyStretches;

    // The screen size, turned to the orientation when no size was given.
    int screenWidth() const;
    int screenHeight() const;
};

// The options, or an error text naming the offending argument.
struct ParsedLaunch {
    std::optional<LaunchOptions> options;
    std::string error;
};

ParsedLaunch parseLaunchOptions(const std::vector<std::string>& arguments);
std::string launchHelpText();

}  // namespace tunefall
