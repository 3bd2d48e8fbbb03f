#pragma once
// Boots the packaged game headless, starts a free-play run of one song and
// loads the play scene; the automatic player and the play tests build on it.
#include <string>

#include "rhythm/DifficultMode.h"
#include "rhythm/GameController.h"
#include "support/TestEngine.h"

namespace tunefall {
class Dialog;
}

namespace tunefall::test {

class PlayFixture {
public:
    PlayFixture();
    // Boots with these options (the packaged game's assets are always used).
    explicit PlayFixture(TestEngineOptions options);

    // Starts the run and loads "Game"; false when the scene did not come up.
    bool load(const std::string& songId, DifficultMode difficulty);
    // Steps until the countdown is over and tiles may move (music loads on
    // another thread, so this waits in real time), tapping through a speaker
    // dialog the stage opens with.
    bool waitUntilPlaying();
    // The speaker dialog on show, or none.
    Dialog* openDialog() const;
    // Taps the speaker dialog's box when a dialog is on show; false when none is.
    bool tapOpenDialog();
    // Steps exact frames until the song has ended or `maxSeconds` of game time passed.
    template <class BeforeFrame>
    bool playUntilEnd(BeforeFrame&& beforeFrame, double maxSeconds = 200);

    GameController& controller() { return *GameController::THIS->get(); }
    TestEngine& test() { return test_; }
    // Screen pixels of a lane's column on the tap line (or `worldY`).
    engine::Vec2 laneScreenPoint(int lane) const;
    engine::Vec2 screenPoint(float worldX, float worldY) const;

private:
    TestEngine test_;
    long long nextFinger_ = 1'000'000;
};

template <class BeforeFrame>
bool PlayFixture::playUntilEnd(BeforeFrame&& beforeFrame, double maxSeconds) {
    const int frames = static_cast<int>(maxSeconds / TestEngine::kFrame);
    for (int i = 0; i < frames; ++i) {
        beforeFrame();
        test_.step();
        if (controller().gameState == GameState::PRE_GAME_OVER) return true;
    }
    return false;
}

}  // namespace tunefall::test
