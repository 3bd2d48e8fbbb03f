#pragma once
// The few calls that the sequencer, the progression and the music-time
// trigger make into the play controller. The controller's own file sets them
// when it is linked in, so this side needs no more of it than its name.
// A hook that is not set is skipped (with a warning).
#include <functional>

namespace tunefall {

class GameController;
class MusicController;

struct GameControllerHooks {
    // GameController::startGame(mode): play may begin.
    static inline std::function<void(GameController&, int mode)> startGame;
    // GameController::ReloadScene(): loads the play scene again for the current song.
    static inline std::function<void(GameController&)> ReloadScene;
    // GameController::THIS->musicController: the sequencer of the live play scene, or none.
    static inline std::function<MusicController*()> currentMusicController;
};

}  // namespace tunefall
