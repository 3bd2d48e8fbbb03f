#include "core/LaunchOptions.h"

#include <charconv>

namespace tunefall {
namespace {

bool parseNumber(const std::string& text, std::uint64_t& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

bool parseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    std::uint64_t w = 0, h = 0;
    if (!parseNumber(text.substr(0, x), w) || !parseNumber(text.substr(x + 1), h)) return false;
    if (w < 16 || h < 16 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

std::string launchHelpText() {
    return "Usage: tunefall [options]\n"
           "\n"
           "  --headless          run without a window or sound; frames follow each other\n"
           "                      without waiting (for tests and tools)\n"
           "  --frames N          stop after N frames (default: run until the window closes)\n"
           "  --scene NAME        scene to start in (a file assets/scenes/NAME.scene.json)\n"
           "  --data-dir DIR      folder for the player's progress and settings\n"
           "                      (default: $XDG_DATA_HOME/tunefall or ~/.local/share/tunefall)\n"
           "  --assets DIR        folder of the packaged assets\n"
           "  --size WxH          window size in pixels (default 540x960, a phone held upright)\n"
           "  --seed N            seed of the random numbers (default: from the clock)\n"
           "  --help              show this text\n";
}

ParsedLaunch parseLaunchOptions(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) return false;
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (argument == "--help" || argument == "-h") {
            options.showHelp = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--frames") {
            if (!value(text) || !parseNumber(text, options.frames)) return {std::nullopt, "--frames needs a number"};
        } else if (argument == "--scene") {
            if (!value(options.scene)) return {std::nullopt, "--scene needs a scene name"};
        } else if (argument == "--data-dir") {
            if (!value(text)) return {std::nullopt, "--data-dir needs a folder"};
            options.dataDir = text;
        } else if (argument == "--assets") {
            if (!value(text)) return {std::nullopt, "--assets needs a folder"};
            options.assetsDir = text;
        } else if (argument == "--size") {
            if (!value(text) || !parseSize(text, options.width, options.height)) {
                return {std::nullopt, "--size needs WIDTHxHEIGHT, for example 540x960"};
            }
        } else if (argument == "--seed") {
            if (!value(text) || !parseNumber(text, options.seed)) return {std::nullopt, "--seed needs a number"};
        } else {
            return {std::nullopt, "unknown option '" + argument + "' (see --help)"};
        }
    }
    return {options, ""};
}

}  // namespace tunefall
