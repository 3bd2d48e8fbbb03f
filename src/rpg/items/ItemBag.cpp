/*
 * Works on a bag as a plain row of strings in which the empty string marks a free slot. Nothing is
 * added to or erased from the row, so its length stays fixed.
 */
#include "rpg/items/ItemBag.h"

#include <algorithm>

namespace tunefall::bag {
namespace {
bool isFree(const std::string& slot) { return slot.empty(); }
}  // namespace

int countHeld(const Slots& slots) {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const std::string& s) { return !isFree(s); }));
}

bool hasRoom(const Slots& slots) { return std::any_of(slots.begin(), slots.end(), isFree); }

bool put(Slots& slots, std::string_view name) {
    // An empty name would be written over a free slot and reported as stored, though the bag still
    // held nothing.
    if (name.empty()) return false;
    const auto free = std::find_if(slots.begin(), slots.end(), isFree);
    if (free == slots.end()) return false;
    *free = name;
    return true;
}

bool takeFirst(Slots& slots, std::string_view name) {
    if (name.empty()) return false;
    const auto found = std::find(slots.begin(), slots.end(), name);
    if (found == slots.end()) return false;
    found->clear();
    return true;
}

bool holds(const Slots& slots, std::string_view name) {
    return !name.empty() && std::find(slots.begin(), slots.end(), name) != slots.end();
}

void compact(Slots& slots) {
    // The partition is stable: "", "A", "", "B" becomes "A", "B", "", "".
    std::stable_partition(slots.begin(), slots.end(), [](const std::string& s) { return !isFree(s); });
}

}  // namespace tunefall::bag
