#pragma once
// A bag of the party: a fixed number of slots, each holding one item name or
// the empty string when free (so the empty name is never held). Nothing stacks (two potions take two slots) and
// the number of slots never changes at run time. Names compare exactly.
#include <string>
#include <string_view>
#include <vector>

namespace tunefall::bag {

using Slots = std::vector<std::string>;

int countHeld(const Slots& slots);
bool hasRoom(const Slots& slots);
// Into the first free slot; false (and nothing stored) when the bag is full.
bool put(Slots& slots, std::string_view name);
// Empties the first slot holding `name`; false when none does.
bool takeFirst(Slots& slots, std::string_view name);
bool holds(const Slots& slots, std::string_view name);
// The held names in their order, every free slot after them.
void compact(Slots& slots);

}  // namespace tunefall::bag
