#pragma once
// The packaged game booted headless in a scratch data folder, for benchmarks
// of whole game frames: a song is started in free play and played with
// fingers injected like a player's.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Vec.h"
#include "rhythm/DifficultMode.h"
#include "support/ScratchFolder.h"

namespace tunefall {
class GameController;
}

namespace tunefall::bench {

struct GameBenchOptions {
    // Headless runs normally wait for background reads at the next frame;
    // off, frames go on while files are read, as in a window.
    bool deterministicLoads = true;
    // Draw every frame with the software renderer into a hidden window (on
    // SDL's dummy video driver), as the game does on screen.
    bool offscreen = false;
    // The data folder; empty: a scratch folder of its own.
    std::filesystem::path dataDir;
};

class GameBench {
public:
    explicit GameBench(GameBenchOptions options = {});
    ~GameBench();

    engine::Engine& engine() { return *engine_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // Writes a file into the data folder (a downloaded chart or track).
    void writeData(const std::string& relativePath, const std::string& content);

    // Starts a free-play run of the song; the play scene comes up at the
    // next frame's scene switch (or, with `async`, once read in the background).
    void startSong(const std::string& songId, DifficultMode difficulty, bool async = false);
    // Steps 1/60 s frames until the tiles move, skipping the stage's intro;
    // false after `realSeconds`.
    bool waitUntilPlaying(double realSeconds = 300);
    GameController* controller() const;
    int liveTiles() const;
    // Screen pixels of a lane's column on the tap line.
    engine::Vec2 laneOnTapLine(int lane) const;

private:
    test::ScratchFolder data_{"bench-data"};
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace tunefall::bench
