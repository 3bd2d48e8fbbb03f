#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/object/Schema.h"

namespace tunefall {

// The kinds of update a flag-driven object can have.
enum class UpdateType { SET_ACTIVE = 0 };

inline constexpr std::array<UpdateType, 1> kUpdateTypes{UpdateType::SET_ACTIVE};

}  // namespace tunefall

template <>
struct engine::EnumNames<tunefall::UpdateType> {
    static constexpr std::array<std::pair<std::string_view, tunefall::UpdateType>, 1> values{
        {{"SET_ACTIVE", tunefall::UpdateType::SET_ACTIVE}}};
};
