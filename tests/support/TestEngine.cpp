/*
 * Boots the game in a headless engine on chosen or scratch folders and lets a test advance it
 * frame by frame. The constructor settles both folders, fills the config, passes it through
 * configureEngine, then creates the engine and boots the game, in that order. The step methods all
 * end in Engine::step, and the asset helpers write into the same folder the engine was given.
 */
#include "support/TestEngine.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "core/GameBoot.h"

namespace tunefall::test {

TestEngine::TestEngine(TestEngineOptions options) {
    if (options.gameAssets) {
        // The packaged assets are used in place, not copied.
        assetsDir_ = TUNEFALL_ASSETS_DIR;
    } else {
        assetsFolder_ = std::make_unique<ScratchFolder>("assets");
        assetsDir_ = assetsFolder_->path();
    }
    if (options.dataDir.empty()) {
        dataFolder_ = std::make_unique<ScratchFolder>("data");
        dataDir_ = dataFolder_->path();
    } else {
        // A folder given by the caller is not owned here and remains after the engine ends, so a
        // later engine can be started on the same data.
        dataDir_ = options.dataDir;
    }
    engine::EngineConfig config;
    config.headless = true;
    config.assetsDir = assetsDir_;
    config.dataDir = dataDir_;
    config.randomSeed = options.seed;
    config.mobilePlatform = options.mobilePlatform;
    config.offscreen = options.offscreen;
    config.windowWidth = options.screenWidth;
    config.windowHeight = options.screenHeight;
    tunefall::configureEngine(config);
    engine_ = std::make_unique<engine::Engine>(config);
    tunefall::bootGame(*engine_);
}

// Ends the engine explicitly before any member is destroyed, while the scratch folders still
// exist.
TestEngine::~TestEngine() { engine_.reset(); }

void TestEngine::step(int frames, double delta) {
    for (int i = 0; i < frames; ++i) engine_->step(delta);
}

void TestEngine::stepSeconds(double seconds, double delta) {
    // Rounds to the nearest whole frame, at least one: 1.0 s at a delta of 0.3 gives 3 frames.
    int frames = static_cast<int>(seconds / delta + 0.5);
    step(frames < 1 ? 1 : frames, delta);
}

bool TestEngine::stepUntil(const std::function<bool()>& done, double realSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    // The condition is tested before any frame, so one that already holds returns true without
    // stepping. The limit is real time, not game time.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        // Gives work on other threads real time to progress between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void TestEngine::writeAsset(const std::string& relativePath, std::string_view content) {
    std::filesystem::path file = assetsDir_ / relativePath;
    // An ofstream does not create missing folders.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

void TestEngine::copyGameAssets(std::initializer_list<std::string_view> relativePaths) {
    for (std::string_view relative : relativePaths) {
        const std::filesystem::path target = assetsDir_ / relative;
        std::filesystem::create_directories(target.parent_path());
        // Recursive, so an entry may name a whole folder; files already in the target are
        // replaced.
        std::filesystem::copy(std::filesystem::path(TUNEFALL_ASSETS_DIR) / relative, target,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace tunefall::test
