/*
 * Boots the game on an engine of its own and drives it frame by frame from outside. The
 * constructor settles the data folder, configures the engine and boots; startSong then records the
 * choice and requests the play scene, and waitUntilPlaying steps frames until play begins. The
 * remaining queries read the live GameController, which is looked up afresh on each call.
 */
#include "support/GameBench.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "core/GameBoot.h"
#include "engine/log/Log.h"
#include "rhythm/GameController.h"
#include "rhythm/LevelController.h"

namespace tunefall::bench {

// data_ is declared before dataDir_ in the class, so its path exists when this initializer reads
// it; keep that order.
GameBench::GameBench(GameBenchOptions options) : dataDir_(options.dataDir.empty() ? data_.path() : options.dataDir) {
    engine::Log::setConsoleEnabled(std::getenv("TUNEFALL_BENCH_LOG") != nullptr);
    engine::EngineConfig config;
    config.headless = true;
    config.assetsDir = TUNEFALL_ASSETS_DIR;
    config.dataDir = dataDir_;
    config.randomSeed = 7;
    config.deterministicLoads = options.deterministicLoads;
    config.offscreen = options.offscreen;
    engine_ = std::make_unique<engine::Engine>(config);
    bootGame(*engine_);
}

// Ends the engine while the scratch folder still stands, since members are destroyed only after
// this body.
GameBench::~GameBench() { engine_.reset(); }

void GameBench::writeData(const std::string& relativePath, const std::string& content) {
    const std::filesystem::path file = dataDir_ / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

void GameBench::startSong(const std::string& songId, DifficultMode difficulty, bool async) {
    LevelController* level = LevelController::Instance();
    level->gameDifficultMode = difficulty;
    level->StartGame(GameMode::FreePlay, songId, false);
    if (async) {
        engine_->scenes().loadSceneAsync("Game");
    } else {
        engine_->scenes().loadScene("Game");
    }
}

// The limit is wall-clock time, while each step advances the game by a fixed 1/60 s, however long
// it really took.
bool GameBench::waitUntilPlaying(double realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!controller() || !controller()->isPlaying()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // The player skips the stage's intro ("Bỏ qua").
        if (controller() && controller()->skipAction) controller()->SkipAnimation();
        engine_->step(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

GameController* GameBench::controller() const { return GameController::THIS->get(); }

int GameBench::liveTiles() const {
    const GameController* game = controller();
    if (!game) return 0;
    return int(game->boxSquarePool.usedObjects.size() + game->boxSquareLongPool.usedObjects.size());
}

// Call with the play scene up, such as after waitUntilPlaying has returned true, and with a lane
// that indexes defaulBoxPos.
engine::Vec2 GameBench::laneOnTapLine(int lane) const {
    const GameController* game = controller();
    const engine::Vec3 screen =
        game->mainCamera->worldToScreenPoint({game->defaulBoxPos[lane]->position().x, game->tapLineWorldY(), 0});
    return {screen.x, screen.y};
}

}  // namespace tunefall::bench
