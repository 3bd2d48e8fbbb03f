/*
 * Runs the game from its command line: it parses the options, configures and boots the engine,
 * applies start choices such as a song, a scene or held keys, and then runs the frames. Options
 * are checked twice, first by the parser alone and then against a catalogue that needs the engine.
 * The exit code is 2 for refused options, 1 when a requested screenshot could not be written and 0
 * otherwise.
 */
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/GameBoot.h"
#include "core/GameConstants.h"
#include "core/debug/DebugConsoleField.h"
#include "core/LaunchOptions.h"
#include "core/LaunchTargets.h"
#include "engine/core/Engine.h"
#include "engine/input/KeyCode.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "platform/DesktopAnalytics.h"
#include "platform/PlatformServices.h"
#include "rhythm/LevelController.h"

namespace {

// Translates the launch options into engine settings. configureEngine comes last and receives the
// config with those settings already filled in.
engine::EngineConfig configFor(const tunefall::LaunchOptions& options) {
    engine::EngineConfig config;
    // Offscreen runs count as headless too, whether or not the headless option was given.
    config.headless = options.headless || options.offscreen;
    config.offscreen = options.offscreen;
    config.softwareRenderer = options.software;
    config.assetsDir = options.assetsDir.empty() ? std::filesystem::path(TUNEFALL_ASSETS_DIR) : options.assetsDir;
    config.dataDir = options.dataDir;
    config.windowWidth = options.screenWidth();
    config.windowHeight = options.screenHeight();
    // Without this option config.safeArea keeps its default.
    if (options.safeArea) {
        const tunefall::ScreenArea& area = *options.safeArea;
        config.safeArea = engine::Rect{float(area.x), float(area.y), float(area.width), float(area.height)};
    }
    config.orientation = options.orientation == tunefall::LaunchOrientation::Landscape
                             ? engine::ScreenOrientation::LandscapeLeft
                             : engine::ScreenOrientation::Portrait;
    config.randomSeed = options.seed;
    tunefall::configureEngine(config);
    return config;
}

// Captures the whole screen, encodes it as PNG and writes the file, replacing an existing one. A
// failure at any of these steps is logged and gives false, which main turns into exit code 1.
bool writeScreenshot(engine::Engine& engine, const std::filesystem::path& file) {
    const engine::Rect screen{0, 0, float(engine::Screen::width()), float(engine::Screen::height())};
    auto frame = engine.renderer().capture(screen);
    if (!frame) {
        engine::Log::error("Screenshot not written to " + file.string() + " :: " + frame.error());
        return false;
    }
    auto png = frame.value()->encodeToPNG();
    if (!png) {
        engine::Log::error("Screenshot not written to " + file.string() + " :: " + png.error());
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.value().data()), static_cast<std::streamsize>(png.value().size()));
    // Flushing pushes the buffered bytes out now, so a failed open, write or full disk shows up
    // here; the stream's destructor would drop the error silently.
    if (!out.flush()) {
        engine::Log::error("Screenshot not written to " + file.string() + " :: the file cannot be written");
        return false;
    }
    engine::Log::info("Screenshot written to " + file.string());
    return true;
}

// Names other than "easy" and "hard", the empty one included, give normal.
tunefall::DifficultMode difficultyNamed(const std::string& name) {
    if (name == "easy") return tunefall::DifficultMode::easy;
    if (name == "hard") return tunefall::DifficultMode::hard;
    return tunefall::DifficultMode::normal;
}

// The free-play run of --song or the story run of --week; the scene "Game"
// then plays it.
void startLaunchRun(const tunefall::LaunchOptions& options) {
    tunefall::LevelController* level = tunefall::LevelController::Instance();
    // Without a level controller no run starts, but the launch goes on.
    if (!level) return;
    // StartGame takes neither the difficulty nor the week as an argument, so both are set on the
    // controller before the call.
    level->gameDifficultMode = difficultyNamed(options.difficulty);
    // A week wins when both a week and a song are given.
    if (options.week) {
        level->currentWeek = *options.week;
        level->StartGame(tunefall::GameMode::StoryMode, "", false);
    } else {
        level->StartGame(tunefall::GameMode::FreePlay, options.song, false);
    }
}

// The remote values of the command line, when it names any.
void useRemoteConfigOptions(const tunefall::LaunchOptions& options) {
    // With neither a file nor a frame count, the analytics service stays as it is.
    if (options.remoteConfig.empty() && !options.remoteConfigFrames) return;
    tunefall::DesktopRemoteConfigSource source;
    source.file = options.remoteConfig;
    // The source keeps its own default delay unless a count was given.
    if (options.remoteConfigFrames) source.readyAfterFrames = *options.remoteConfigFrames;
    tunefall::PlatformServices::useAnalytics(std::make_shared<tunefall::DesktopAnalytics>(source));
}

}  // namespace

int main(int argc, char** argv) {
    // Skips argv[0], which by convention holds the program name.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    tunefall::ParsedLaunch parsed = tunefall::parseLaunchOptions(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "tunefall: %s\n", parsed.error.c_str());
        return 2;
    }
    const tunefall::LaunchOptions& options = *parsed.options;
    if (options.showHelp) {
        std::fputs(tunefall::launchHelpText().c_str(), stdout);
        return 0;
    }

    engine::Engine engine(configFor(options));
    tunefall::bootGame(engine);
    // This check has to wait until the engine exists, since the catalogue is built with it; a
    // refusal ends the program before any run or scene is started.
    if (const auto refusal = tunefall::launchRefusal(options, tunefall::launchCatalogueFor(options, engine))) {
        std::fprintf(stderr, "tunefall: %s\n", refusal->c_str());
        return 2;
    }
    useRemoteConfigOptions(options);
    if (options.testMode) tunefall::GameConstants::IS_TEST_MODE = true;
    tunefall::DebugConsoleField::CreateForTestMode();
    if (!options.song.empty() || options.week) startLaunchRun(options);
    if (!options.scene.empty()) engine.scenes().loadScene(options.scene);
    for (const std::string& key : options.heldKeys) engine.input().pressKey(engine::keyCodeFromName(key));
    if (!options.keyStretches.empty()) {
        engine::SceneObject* script = engine::SceneObject::create("Scripted Keys");
        // Keeps the scripted keys alive when a scene load clears away the other objects.
        script->dontDestroyOnLoad();
        script->addComponent<tunefall::ScriptedKeys>()->stretches = options.keyStretches;
    }
    engine.run(options.frames);
    // An empty path counts as success without capturing anything. The capture comes after run
    // returns, so it shows the state after the last frame.
    const bool shotWritten = options.screenshot.empty() || writeScreenshot(engine, options.screenshot);
    engine::Log::info("Tunefall stopped after " + std::to_string(engine.clock().frameCount()) + " frames");
    return shotWritten ? 0 : 1;
}
