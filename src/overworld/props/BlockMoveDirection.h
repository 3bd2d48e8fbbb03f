/*
 * Defines the direction setting that Block tests pushes against, and pairs its values with text
 * names through the engine's EnumNames template.
 */
#pragma once
// The ways a pushable block may be pushed.
#include <array>
#include <string_view>
#include <utility>

#include "engine/object/Schema.h"

namespace tunefall {

// Block::countedPush switches over these values; one without a case there counts no push at all.
enum class BlockMoveDirection { left, right, up, down, left_right, up_down, left_right_up_down };

}  // namespace tunefall

namespace engine {

template <>
struct EnumNames<tunefall::BlockMoveDirection> {
    using D = tunefall::BlockMoveDirection;
    // The size must follow the enum: a missing row would leave an empty name paired with left, and
    // an extra one does not compile.
    static constexpr std::array<std::pair<std::string_view, D>, 7> values{{{"left", D::left},
                                                                             {"right", D::right},
                                                                             {"up", D::up},
                                                                             {"down", D::down},
                                                                             {"left_right", D::left_right},
                                                                             {"up_down", D::up_down},
                                                                             {"left_right_up_down", D::left_right_up_down}}};
};

}  // namespace engine
