#pragma once
// The game's command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tunefall {

struct LaunchOptions {
    bool headless = false;
    bool showHelp = false;
    std::uint64_t frames = 0;  // 0: until the window closes
    std::string scene;
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    int width = 540;
    int height = 960;
    std::uint64_t seed = 0;
};

// The options, or an error text naming the offending argument.
struct ParsedLaunch {
    std::optional<LaunchOptions> options;
    std::string error;
};

ParsedLaunch parseLaunchOptions(const std::vector<std::string>& arguments);
std::string launchHelpText();

}  // namespace tunefall
