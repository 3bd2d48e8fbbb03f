#pragma once

namespace tunefall {

struct ListRandomUtils {
    // True when the list is absent or holds no element.
    template <class List>
    static bool IsNullOrEmpty(const List* list) {
        return list == nullptr || list->empty();
    }
};

}  // namespace tunefall
