#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

struct EngineConfig {
    // Headless: no window and no audio device; the caller steps the clock.
    bool headless = true;
    std::filesystem::path assetsDir = "assets";
    // The persistent data folder (preferences, saved files). Empty: the
    // platform's per-user data folder.
    std::filesystem::path dataDir;
    int windowWidth = 540;
    int windowHeight = 960;
    std::string windowTitle = "Tunefall";
    // 0: seeded from the clock.
    std::uint64_t randomSeed = 0;
    // Behave as a phone: screens watch orientation and safe area, not size.
    bool mobilePlatform = false;
    float fixedDeltaTime = 0.02f;
    int targetFrameRate = 60;
};

// $XDG_DATA_HOME/tunefall, else ~/.local/share/tunefall, else ./tunefall-data.
std::filesystem::path defaultDataDir();

}  // namespace engine
