/*
 * Maps a difficulty to its lowercase name; a value outside the enum, say 3, falls past the switch
 * and becomes "3".
 */
#include "rhythm/DifficultMode.h"

namespace tunefall {

std::string DifficultModeName(DifficultMode mode) {
    switch (mode) {
        case DifficultMode::easy: return "easy";
        case DifficultMode::normal: return "normal";
        case DifficultMode::hard: return "hard";
    }
    return std::to_string(static_cast<int>(mode));
}

}  // namespace tunefall
