#include "support/FuzzEngine.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/GameBoot.h"
#include "engine/log/Log.h"

namespace tunefall::fuzz {
namespace {

std::filesystem::path dataFolder() {
    return std::filesystem::temp_directory_path() / ("tunefall-fuzz-" + std::to_string(::getpid()));
}

void removeDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder(), ignored);
}

}  // namespace

void silenceLog() { engine::Log::setConsoleEnabled(false); }

// The engine is never destroyed: statics it relies on (the object handle
// table among them) may be made after it, and so go before it at exit. Only
// its data folder is removed then.
engine::Engine& fuzzEngine() {
    static engine::Engine* const running = [] {
        silenceLog();
        engine::EngineConfig config;
        config.headless = true;
        config.assetsDir = TUNEFALL_ASSETS_DIR;
        config.dataDir = dataFolder();
        config.randomSeed = 1;
        auto* made = new engine::Engine(config);
        bootGame(*made);
        std::atexit(removeDataFolder);
        return made;
    }();
    return *running;
}

}  // namespace tunefall::fuzz
