#pragma once
// The difficulty of a run. Its number is added to every tile's score and its
// name picks the chart file, so both are part of the game's data.
#include <string>

namespace tunefall {

enum class DifficultMode { easy = 0, normal = 1, hard = 2 };

// "easy", "normal" or "hard"; the number itself for any other value.
std::string DifficultModeName(DifficultMode mode);

}  // namespace tunefall
