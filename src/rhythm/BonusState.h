#pragma once
// The rating of a touch, best first; the numbers index the judgement texts.
#include <array>
#include <string_view>
#include <utility>

#include "engine/object/Schema.h"

namespace tunefall {

enum class BonusState { PERFECT = 0, GOOD = 1, COOL = 2, BAD = 3 };

}  // namespace tunefall

template <>
struct engine::EnumNames<tunefall::BonusState> {
    static constexpr std::array<std::pair<std::string_view, tunefall::BonusState>, 4> values{{
        {"PERFECT", tunefall::BonusState::PERFECT},
        {"GOOD", tunefall::BonusState::GOOD},
        {"COOL", tunefall::BonusState::COOL},
        {"BAD", tunefall::BonusState::BAD},
    }};
};
