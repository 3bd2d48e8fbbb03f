/*
 * Turns a game mode into text; a value cast from outside the enum, such as 2, becomes "2".
 */
#include "rhythm/GameMode.h"

namespace tunefall {

std::string GameModeName(GameMode mode) {
    switch (mode) {
        case GameMode::FreePlay: return "FreePlay";
        case GameMode::StoryMode: return "StoryMode";
    }
    return std::to_string(static_cast<int>(mode));
}

}  // namespace tunefall
