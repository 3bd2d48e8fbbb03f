#include "support/TestEngine.h"

#include <fstream>

namespace testing_support {

TestEngine::TestEngine(TestEngineOptions options) {
    if (options.gameAssets) {
        assetsDir_ = TUNEFALL_ASSETS_DIR;
    } else {
        assetsFolder_ = std::make_unique<TempFolder>("tunefall-assets");
        assetsDir_ = assetsFolder_->path();
    }
    if (options.dataDir.empty()) {
        dataFolder_ = std::make_unique<TempFolder>("tunefall-data");
        dataDir_ = dataFolder_->path();
    } else {
        dataDir_ = options.dataDir;
    }
    sinkToken_ = engine::Log::addSink([this](const engine::LogEntry& entry) { logs_.push_back(entry); });
    engine::EngineConfig config;
    config.headless = true;
    config.assetsDir = assetsDir_;
    config.dataDir = dataDir_;
    config.randomSeed = options.seed;
    engine_ = std::make_unique<engine::Engine>(config);
}

TestEngine::~TestEngine() {
    engine_.reset();
    engine::Log::removeSink(sinkToken_);
}

void TestEngine::step(int frames, double delta) {
    for (int i = 0; i < frames; ++i) engine_->step(delta);
}

void TestEngine::stepSeconds(double seconds, double delta) {
    int frames = static_cast<int>(seconds / delta + 0.5);
    step(frames < 1 ? 1 : frames, delta);
}

void TestEngine::writeAsset(const std::string& relativePath, std::string_view content) {
    std::filesystem::path file = assetsDir_ / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

bool TestEngine::logged(std::string_view exactText) const { return countLogged(exactText) > 0; }

std::size_t TestEngine::countLogged(std::string_view exactText) const {
    std::size_t count = 0;
    for (const auto& entry : logs_) count += entry.text == exactText;
    return count;
}

bool TestEngine::loggedContaining(std::string_view fragment) const {
    for (const auto& entry : logs_) {
        if (entry.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace testing_support
