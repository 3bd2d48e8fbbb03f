#pragma once
// Boots a headless engine for one test: temporary assets and data folders,
// a fixed random seed, captured log lines, and frames stepped by the test.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

namespace tunefall::test {

struct TestEngineOptions {
    // Use the game's packaged assets instead of an empty temporary folder.
    bool gameAssets = false;
    std::filesystem::path dataDir;  // empty: a temporary folder
    std::uint64_t seed = 12345;
    // Behave as a phone (Application::isMobilePlatform).
    bool mobilePlatform = false;
    // Draw every frame with the software renderer into a hidden window of
    // this size, so frames can be captured (see Renderer::capture).
    bool offscreen = false;
    int screenWidth = 540;
    int screenHeight = 960;
};

// Options that boot on the game's packaged assets.
inline TestEngineOptions withGameAssets() {
    TestEngineOptions options;
    options.gameAssets = true;
    return options;
}

class TestEngine {
public:
    explicit TestEngine(TestEngineOptions options = {});
    ~TestEngine();

    engine::Engine& engine() { return *engine_; }
    static constexpr double kFrame = 1.0 / 60.0;
    void step(int frames = 1, double delta = kFrame);
    // Steps whole frames until at least `seconds` have passed.
    void stepSeconds(double seconds, double delta = kFrame);
    // Steps frames (sleeping a millisecond between them, for work on other
    // threads or sockets) until `done` holds; false after `realSeconds`.
    bool stepUntil(const std::function<bool()>& done, double realSeconds = 10);

    const std::filesystem::path& assetsDir() const { return assetsDir_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // Writes a file under the assets folder (folders created as needed).
    void writeAsset(const std::string& relativePath, std::string_view content);
    // Copies files or whole folders of the game's packaged assets into this
    // engine's own assets folder, for tests that mix packaged and made-up assets.
    void copyGameAssets(std::initializer_list<std::string_view> relativePaths);

    const LogCapture& logs() const { return logs_; }
    bool logged(std::string_view exactText) const { return logs_.countExact(exactText) > 0; }
    bool loggedContaining(std::string_view fragment) const { return logs_.containsFragment(fragment); }
    std::size_t countLogged(std::string_view exactText) const { return logs_.countExact(exactText); }
    void clearLogs() { logs_.clear(); }

private:
    LogCapture logs_;
    std::unique_ptr<ScratchFolder> assetsFolder_;
    std::unique_ptr<ScratchFolder> dataFolder_;
    std::filesystem::path assetsDir_;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace tunefall::test
