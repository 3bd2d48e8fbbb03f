/*
 * Defines the entrance styles and, through the engine's EnumNames template, the text name of each.
 */
#pragma once
// How an interface element enters the screen each time it is shown.
#include <array>
#include <string_view>
#include <utility>

#include "engine/object/Schema.h"

namespace tunefall {

enum class ShowAnimType {
    ZOOM_IN = 0,
    ZOOM_OUT = 1,
    SHAKE = 2,
    MOVE_FROM_BOTTOM = 3,
    MOVE_FROM_TOP = 4,
    MOVE_FROM_LEFT = 5,
    MOVE_FROM_RIGHT = 6,
};

}  // namespace tunefall

template <>
struct engine::EnumNames<tunefall::ShowAnimType> {
    // The size is written by hand: a new style needs a row here and a higher count. Too many rows
    // fail to compile, but too few leave entries with an empty name and the value 0, which is
    // ZOOM_IN.
    static constexpr std::array<std::pair<std::string_view, tunefall::ShowAnimType>, 7> values{{
        {"ZOOM_IN", tunefall::ShowAnimType::ZOOM_IN},
        {"ZOOM_OUT", tunefall::ShowAnimType::ZOOM_OUT},
        {"SHAKE", tunefall::ShowAnimType::SHAKE},
        {"MOVE_FROM_BOTTOM", tunefall::ShowAnimType::MOVE_FROM_BOTTOM},
        {"MOVE_FROM_TOP", tunefall::ShowAnimType::MOVE_FROM_TOP},
        {"MOVE_FROM_LEFT", tunefall::ShowAnimType::MOVE_FROM_LEFT},
        {"MOVE_FROM_RIGHT", tunefall::ShowAnimType::MOVE_FROM_RIGHT},
    }};
};
