/*
 * Turns the command line into a LaunchOptions, or into an error text for the first thing found
 * wrong. The loop in parseLaunchOptions fills one options object argument by argument, and the
 * small parsers check the values. Rules that join several options wait until the loop is done, so
 * the order of different options does not matter. A failure returns no options at all, so values
 * half filled by a parser never get out. The screen getters apply the orientation only when read,
 * for the same reason.
 */
#include "core/LaunchOptions.h"

#include <charconv>

#include "engine/input/KeyCode.h"

namespace tunefall {
namespace {

// Where a plain start lands: the boot screen, which loads the hub "Main".
constexpr const char* kStartScene = "Boot";

// The whole text must be decimal digits. An unsigned from_chars takes no sign or blank, empty text
// and values past 64 bits are errors, and the end check refuses "12a". In that last case out
// already holds 12, so callers must go by the result.
bool parseNumber(const std::string& text, std::uint64_t& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// For "540x960" the x is at 3, leaving "540" and "960"; "540x960x2" fails because "960x2" is not a
// number. The limits are checked on the 64-bit values, so the casts to int lose nothing, and width
// and height are written only on success.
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

// Key names as the input map writes them, each one known.
bool parseKeyList(const std::string& text, std::vector<std::string>& keys) {
    // Starting empty makes a repeated --hold replace the earlier list instead of adding to it.
    keys.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string name = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (engine::keyCodeFromName(name) == engine::KeyCode::None) return false;
        keys.push_back(name);
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

// KEY@FIRST-LAST[,KEY@FIRST-LAST...], frames from 1, FIRST <= LAST.
bool parseKeyStretches(const std::string& text, std::vector<KeyStretch>& stretches) {
    stretches.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::size_t at = item.find('@');
        // The dash is looked for from the @ on, so a dash in the key part cannot split the item.
        // In "up@1-90" the @ is at 2 and the dash at 4: the key is "up", the first frame is the
        // one character at 3, the last frame everything from 5.
        const std::size_t dash = item.find('-', at == std::string::npos ? 0 : at);
        if (at == std::string::npos || dash == std::string::npos) return false;
        KeyStretch stretch{item.substr(0, at), 0, 0};
        // Equal frames are accepted, so "up@5-5" is a stretch of one frame. Stretches are kept in
        // the order written and not checked against each other.
        if (engine::keyCodeFromName(stretch.key) == engine::KeyCode::None ||
            !parseNumber(item.substr(at + 1, dash - at - 1), stretch.firstFrame) ||
            !parseNumber(item.substr(dash + 1), stretch.lastFrame) || stretch.firstFrame < 1 ||
            stretch.lastFrame < stretch.firstFrame) {
            return false;
        }
        stretches.push_back(stretch);
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

// Takes 0 to 16384, so the cast fits; a negative number already fails in parseNumber.
bool parseInt(const std::string& text, int& out) {
    std::uint64_t value = 0;
    if (!parseNumber(text, value) || value > 16384) return false;
    out = static_cast<int>(value);
    return true;
}

// The last part is added after the loop because no comma follows it. "0,40,540,880" gives x 0, y
// 40, width 540 and height 880. The count is tested first, since the parts may be indexed only
// when there are four. x and y may be 0, width and height may not.
bool parseArea(const std::string& text, ScreenArea& area) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    parts.push_back(text.substr(start));
    return parts.size() == 4 && parseInt(parts[0], area.x) && parseInt(parts[1], area.y) &&
           parseInt(parts[2], area.width) && parseInt(parts[3], area.height) && area.width > 0 && area.height > 0;
}

}  // namespace

// The default 540x960 in landscape gives a width of 960; a size from --size is kept as given. The
// condition must stay the same as in screenHeight, or both could return the same side.
int LaunchOptions::screenWidth() const {
    const bool turn = !sizeGiven && orientation == LaunchOrientation::Landscape && width < height;
    return turn ? height : width;
}

int LaunchOptions::screenHeight() const {
    const bool turn = !sizeGiven && orientation == LaunchOrientation::Landscape && width < height;
    return turn ? width : height;
}

// The defaults here are plain text: Boot repeats kStartScene, and 540x960 and normal repeat the
// initial values in LaunchOptions, so they must be changed together. A new option needs a branch
// in parseLaunchOptions as well.
std::string launchHelpText() {
    return "Usage: tunefall [options]\n"
           "\n"
           "  --headless          run without a window or sound; frames follow each other\n"
           "                      without waiting (for tests and tools)\n"
           "  --frames N          stop after N frames (default: run until the window closes)\n"
           "  --scene NAME        scene to start in (a file assets/scenes/NAME.scene.json;\n"
           "                      default Boot, which loads the menu hub Main)\n"
           "  --data-dir DIR      folder for the player's progress and settings\n"
           "                      (default: $XDG_DATA_HOME/tunefall or ~/.local/share/tunefall)\n"
           "  --assets DIR        folder of the packaged assets\n"
           "  --offscreen         draw into a hidden window with the software renderer;\n"
           "                      frames follow each other without waiting, as --headless\n"
           "  --software          use the software renderer even where a hardware one exists\n"
           "  --size WxH          screen size in pixels (default 540x960, a phone held upright)\n"
           "  --safe-area X,Y,W,H the part of the screen clear of notches, in pixels from\n"
           "                      the bottom-left corner (default: the whole screen)\n"
           "  --orientation O     portrait or landscape (without --size, landscape is 960x540)\n"
           "  --screenshot FILE   write the last frame as a PNG when the run ends (with\n"
           "                      --headless the frames are drawn offscreen)\n"
           "  --seed N            seed of the random numbers (default: from the clock)\n"
           "  --song ID           play this song in free play, in the scene Game\n"
           "  --week N            play the story week N (its songs one after another), in\n"
           "                      the scene Game\n"
           "  --difficulty D      easy, normal or hard (default normal; needs --song or --week)\n"
           "  --remote-config FILE remote configuration values: a JSON object of texts\n"
           "                      (default: remote_config.json in the data folder)\n"
           "  --remote-config-frames N\n"
           "                      frames until those values are ready (default 120)\n"
           "  --test-mode         the game's test mode (in a window, F1 opens the debug\n"
           "                      console: kc 0 makes misses free, sc swaps the singers)\n"
           "  --hold KEY[,KEY...] hold these keys from the first frame to the last\n"
           "                      (names as in settings/input.json: up, left, space...)\n"
           "  --keys KEY@FIRST-LAST[,...]\n"
           "                      hold each key from its first frame to its last\n"
           "                      (frames from 1), for example up@1-90,return@100-101\n"
           "  --help              show this text\n";
}

// A repeated option overwrites its earlier value. --help is only noted, so a bad argument after it
// still gives an error.
ParsedLaunch parseLaunchOptions(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    bool difficultyGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves i on to the option's value, so the loop does not read it as an option of its own.
        // The next argument is taken whatever it looks like: "--frames --headless" fails as a
        // number. At the end of the line it returns false and leaves i alone.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) return false;
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (argument == "--help" || argument == "-h") {
            options.showHelp = true;
        } else if (argument == "--test-mode") {
            options.testMode = true;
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
        } else if (argument == "--offscreen") {
            options.offscreen = true;
        } else if (argument == "--software") {
            options.software = true;
        } else if (argument == "--size") {
            if (!value(text) || !parseSize(text, options.width, options.height)) {
                return {std::nullopt, "--size needs WIDTHxHEIGHT, for example 540x960"};
            }
            options.sizeGiven = true;
        } else if (argument == "--safe-area") {
            ScreenArea area;
            if (!value(text) || !parseArea(text, area)) {
                return {std::nullopt, "--safe-area needs X,Y,WIDTH,HEIGHT in pixels, for example 0,40,540,880"};
            }
            options.safeArea = area;
        } else if (argument == "--orientation") {
            if (!value(text) || (text != "portrait" && text != "landscape")) {
                return {std::nullopt, "--orientation needs portrait or landscape"};
            }
            options.orientation = text == "landscape" ? LaunchOrientation::Landscape : LaunchOrientation::Portrait;
        } else if (argument == "--screenshot") {
            if (!value(text) || text.empty()) return {std::nullopt, "--screenshot needs a file name"};
            options.screenshot = text;
        } else if (argument == "--seed") {
            if (!value(text) || !parseNumber(text, options.seed)) return {std::nullopt, "--seed needs a number"};
        } else if (argument == "--song") {
            // An empty id is refused because an empty song means no song in the checks after the
            // loop.
            if (!value(options.song) || options.song.empty()) return {std::nullopt, "--song needs a song id"};
        } else if (argument == "--week") {
            std::uint64_t week = 0;
            // The limit is tested before the cast to int. Week 0 counts as given, since later
            // tests ask whether the optional is set, not for its value.
            if (!value(text) || !parseNumber(text, week) || week > 1000) return {std::nullopt, "--week needs a week number"};
            options.week = static_cast<int>(week);
        } else if (argument == "--remote-config") {
            if (!value(text) || text.empty()) return {std::nullopt, "--remote-config needs a file name"};
            options.remoteConfig = text;
        } else if (argument == "--remote-config-frames") {
            std::uint64_t frames = 0;
            if (!value(text) || !parseNumber(text, frames)) return {std::nullopt, "--remote-config-frames needs a number"};
            options.remoteConfigFrames = frames;
        } else if (argument == "--hold") {
            if (!value(text) || !parseKeyList(text, options.heldKeys)) {
                return {std::nullopt, "--hold needs key names separated by commas, for example up,left"};
            }
        } else if (argument == "--keys") {
            if (!value(text) || !parseKeyStretches(text, options.keyStretches)) {
                return {std::nullopt, "--keys needs KEY@FIRST-LAST frames separated by commas, for example up@1-90,return@100-101"};
            }
        } else if (argument == "--difficulty") {
            if (!value(text) || (text != "easy" && text != "normal" && text != "hard")) {
                return {std::nullopt, "--difficulty needs easy, normal or hard"};
            }
            options.difficulty = text;
            // The default is "normal" too, so the text alone cannot tell whether the option was
            // used.
            difficultyGiven = true;
        } else {
            return {std::nullopt, "unknown option '" + argument + "' (see --help)"};
        }
    }
    const bool playsSong = !options.song.empty() || options.week;
    if (!options.song.empty() && options.week) return {std::nullopt, "--song and --week cannot be combined"};
    if (difficultyGiven && !playsSong) return {std::nullopt, "--difficulty needs --song or --week"};
    if (playsSong) {
        // An explicit --scene Game agrees with the song or week and passes.
        if (!options.scene.empty() && options.scene != "Game") {
            const std::string option = options.week ? "--week" : "--song";
            return {std::nullopt, option + " plays in the scene Game; leave out --scene"};
        }
        options.scene = "Game";
    }
    // Also covers --scene with an empty value. It must follow the block above, which takes an
    // empty scene to mean that none was asked for.
    if (options.scene.empty()) options.scene = kStartScene;
    // headless stays set as well; offscreen is added so that there are frames to save.
    if (!options.screenshot.empty() && options.headless) options.offscreen = true;
    return {options, ""};
}

}  // namespace tunefall
