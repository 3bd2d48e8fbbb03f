#include <cstdio>
#include <string>
#include <vector>

#include "core/GameBoot.h"
#include "core/LaunchOptions.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

int main(int argc, char** argv) {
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

    engine::EngineConfig config;
    config.headless = options.headless;
    config.assetsDir = options.assetsDir.empty() ? std::filesystem::path(TUNEFALL_ASSETS_DIR) : options.assetsDir;
    config.dataDir = options.dataDir;
    config.windowWidth = options.width;
    config.windowHeight = options.height;
    config.randomSeed = options.seed;

    engine::Engine engine(config);
    tunefall::bootGame(engine);
    if (!options.scene.empty()) engine.scenes().loadScene(options.scene);
    engine.run(options.frames);
    engine::Log::info("Tunefall stopped after " + std::to_string(engine.clock().frameCount()) + " frames");
    return 0;
}
