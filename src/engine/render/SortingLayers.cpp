/*
 * Turns layer names into positions in a back-to-front list. The constructor makes sure the
 * fallback layer is in that list, which is what lets every lookup return a valid index.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

SortingLayers::SortingLayers(std::vector<std::string> names) : names_(std::move(names)) {
    auto found = std::find(names_.begin(), names_.end(), kDefault);
    // insert may reallocate, so its returned iterator replaces found: {"Back"} becomes {"Default",
    // "Back"} with index 0.
    if (found == names_.end()) found = names_.insert(names_.begin(), std::string(kDefault));
    defaultIndex_ = static_cast<int>(found - names_.begin());
}

int SortingLayers::indexOf(std::string_view name) {
    // Few layers: a linear search beats hashing the name.
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) return static_cast<int>(i);
    }
    if (warned_.insert(std::string(name)).second) {
        Log::warning("Unknown sorting layer '" + std::string(name) + "', drawn as Default");
    }
    return defaultIndex_;
}

}  // namespace engine
