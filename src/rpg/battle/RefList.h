#pragma once
// Authored lists of references (rows, buttons, places) are read by index;
// a list shorter than the battle needs, or a destroyed entry, reads as none.
#include <cstddef>
#include <vector>

#include "engine/object/Ref.h"

namespace tunefall {

template <class T>
T* refAt(const std::vector<engine::Ref<T>>& list, std::size_t index) {
    return index < list.size() ? list[index].get() : nullptr;
}

}  // namespace tunefall
