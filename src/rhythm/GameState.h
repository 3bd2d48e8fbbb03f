#pragma once
// The states of a song's play; the numbers are fixed because saved debug
// output and the display read them as integers.
#include <array>
#include <string_view>
#include <utility>

#include "engine/object/Schema.h"

namespace tunefall {

enum class GameState { PREPARING = 0, PLAYING = 1, PAUSE = 2, GAME_OVER = 3, PRE_GAME_OVER = 4 };

}  // namespace tunefall

template <>
struct engine::EnumNames<tunefall::GameState> {
    static constexpr std::array<std::pair<std::string_view, tunefall::GameState>, 5> values{{
        {"PREPARING", tunefall::GameState::PREPARING},
        {"PLAYING", tunefall::GameState::PLAYING},
        {"PAUSE", tunefall::GameState::PAUSE},
        {"GAME_OVER", tunefall::GameState::GAME_OVER},
        {"PRE_GAME_OVER", tunefall::GameState::PRE_GAME_OVER},
    }};
};
