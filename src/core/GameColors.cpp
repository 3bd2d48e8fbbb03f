/*
 * Turns a count into one of 14 palette positions and reads that colour, answering white with a
 * logged error when the list is too short.
 */
#include "core/GameColors.h"

#include "engine/log/Log.h"

namespace tunefall {
namespace {

const bool registered = ComponentType::registerType<GameColors>();

}  // namespace

std::size_t GameColors::boxColorIndex(int n) {
    if (n >= 1 && n <= 5) return static_cast<std::size_t>(n - 1);
    // Counts 1 to 5 have already returned, so this takes 6 to 9 as well as zero and negatives.
    if (n <= 9) return 5;
    if (n <= 14) return 6;
    if (n <= 19) return 7;
    if (n <= 29) return 8;
    if (n <= 39) return 9;
    if (n <= 49) return 10;
    if (n <= 69) return 11;
    if (n <= 99) return 12;
    return 13;
}

Color GameColors::getBoxColor(int n) const {
    std::size_t index = boxColorIndex(n);
    if (index >= boxColors.size()) {
        Log::error("GameColors on " + sceneObject().name() + " holds " + std::to_string(boxColors.size()) +
                   " colours; entry " + std::to_string(index) + " is missing");
        return Color::white();
    }
    return boxColors[index];
}

}  // namespace tunefall
