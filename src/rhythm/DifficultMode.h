#pragma once
// The difficulty of a run. Its number is added to every tile's score and its
// name picks the chart file, so both are part of the game's data.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/object/Schema.h"

namespace tunefall {

enum class DifficultMode { easy = 0, normal = 1, hard = 2 };

// "easy", "normal" or "hard"; the number itself for any other value.
std::string DifficultModeName(DifficultMode mode);

}  // namespace tunefall

template <>
struct engine::EnumNames<tunefall::DifficultMode> {
    static constexpr std::array<std::pair<std::string_view, tunefall::DifficultMode>, 3> values{
        {{"easy", tunefall::DifficultMode::easy},
         {"normal", tunefall::DifficultMode::normal},
         {"hard", tunefall::DifficultMode::hard}}};
};
