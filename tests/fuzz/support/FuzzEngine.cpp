#include "support/FuzzEngine.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/GameBoot.h"
#include "engine/log/Log.h"

namespace tunefall::fuzz {

void silenceLog() { engine::Log::setConsoleEnabled(false); }

namespace {

// The engine and its data folder, which goes when the run ends.
struct FuzzRun {
    FuzzRun() : dataDir(std::filesystem::temp_directory_path() / ("tunefall-fuzz-" + std::to_string(::getpid()))) {
        silenceLog();
        engine::EngineConfig config;
        config.headless = true;
        config.assetsDir = TUNEFALL_ASSETS_DIR;
        config.dataDir = dataDir;
        config.randomSeed = 1;
        running = std::make_unique<engine::Engine>(config);
        bootGame(*running);
    }
    ~FuzzRun() {
        running.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::Engine> running;
};

}  // namespace

engine::Engine& fuzzEngine() {
    static FuzzRun run;
    return *run.running;
}

}  // namespace tunefall::fuzz
