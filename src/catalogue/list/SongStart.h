#pragma once
// Starting a free-play song from the song list: the chosen difficulty and
// singer go into the progression, the menu music stops under the accept
// chime, and the play scene follows behind the loading overlay and the
// menus' start gate. One start at a time per screen: taps that arrive while
// a start is under way do nothing, and a start whose scene cannot be loaded
// frees the screen again.
#include <string>

#include "catalogue/Song.h"
#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "rhythm/DifficultMode.h"

namespace tunefall {

class SongStart {
public:
    // False (and nothing happens) while another start is under way. The
    // start runs as a routine of `owner`, which should last as long as the screen.
    static bool begin(const Song& song, DifficultMode difficulty, bool swapSingers, engine::Component& owner);
    static bool inProgress();

private:
    // The screen component running the start; it reads as none once its
    // scene is gone, which frees the next screen.
    static inline engine::RunLocal<engine::Ref<engine::Component>> starting;
};

}  // namespace tunefall
