/*
 * Stores names and flags as two parallel vectors and turns a name into an index for reading,
 * marking and saving. setNames has to run before load, because load fills flags for the names
 * already present.
 */
#include "overworld/markers/MarkerList.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"

namespace tunefall {

using engine::Prefs;

MarkerList::MarkerList(std::string kind, std::string keyPrefix)
    : kind_(std::move(kind)), keyPrefix_(std::move(keyPrefix)) {}

void MarkerList::setNames(std::vector<std::string> names) {
    names_ = std::move(names);
    // Keeps both vectors the same length, which the indexing elsewhere relies on.
    flags_.assign(names_.size(), 0);
}

int MarkerList::indexOf(std::string_view name) const {
    const auto found = std::find(names_.begin(), names_.end(), name);
    if (found == names_.end()) {
        engine::Log::error(kind_ + " " + std::string(name) + " does not exist");
        return 0;
    }
    return static_cast<int>(found - names_.begin());
}

bool MarkerList::isSet(std::string_view name) const {
    const int index = indexOf(name);
    // Index 0 is also the answer for an unknown name, so it must not read as set.
    return index > 0 && flags_[static_cast<std::size_t>(index)] != 0;
}

void MarkerList::set(std::string_view name, bool value) {
    const int index = indexOf(name);
    // With an empty list indexOf still returns 0, and this check stops a write past the end.
    if (index < static_cast<int>(flags_.size())) flags_[static_cast<std::size_t>(index)] = value ? 1 : 0;
}

void MarkerList::clear() { std::fill(flags_.begin(), flags_.end(), 0); }

std::string MarkerList::keyFor(int index) const { return keyPrefix_ + names_[static_cast<std::size_t>(index)]; }

void MarkerList::save() const {
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (isRepeat(i)) continue;  // its key holds the first entry's flag, the one that counts
        Prefs::setInt(keyFor(static_cast<int>(i)), flags_[i] ? 1 : 0);
    }
}

bool MarkerList::isRepeat(std::size_t index) const {
    const auto first = names_.begin() + static_cast<std::ptrdiff_t>(index);
    // Searches only the entries before index: in A, B, A, index 2 finds the A at 0 and is a
    // repeat.
    return std::find(names_.begin(), first, names_[index]) != first;
}

void MarkerList::load() {
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const std::string key = keyFor(static_cast<int>(i));
        flags_[i] = Prefs::hasKey(key) && Prefs::getInt(key) != 0 ? 1 : 0;
    }
}

void MarkerList::deleteSaved() const {
    for (std::size_t i = 0; i < names_.size(); ++i) Prefs::deleteKey(keyFor(static_cast<int>(i)));
}

}  // namespace tunefall
