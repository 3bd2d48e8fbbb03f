#pragma once
// The keys of the role-playing save that hold the party and its bags, as the
// game has always written them:
//   "Player_" + name + "_active" | "_Level" | "_CurrentExp" | "_CurrentHP" |
//   "_MaxHP" | "_CurrentMP" | "_MaxMP" | "_Strength" | "_Defence" |
//   "_WpnPwr" | "_ArmrPwr" (ints), "_EquippedWpn" | "_EquippedArmr" (texts),
//   "ItemInInventory_" + i and "EquipItemInInventory_" + i (one text per slot,
//   empty for a free one).
// Writing only sets the keys; the caller commits the whole save at once.
// Reading keeps the current value for every key the save lacks (or holds as
// another type), and puts what it reads back inside the member's limits.
#include <optional>
#include <string>
#include <string_view>

#include "rpg/items/ItemBag.h"

namespace tunefall {

class CharacterStatus;

namespace party_save {

constexpr std::string_view kItemSlotPrefix = "ItemInInventory_";
constexpr std::string_view kEquipmentSlotPrefix = "EquipItemInInventory_";

std::string memberKey(const CharacterStatus& member, std::string_view suffix);

void writeMember(const CharacterStatus& member, bool active);
// The saved "_active" flag, when the save has one.
std::optional<bool> readMember(CharacterStatus& member);
void deleteMember(const CharacterStatus& member);

void writeBags(const bag::Slots& items, const bag::Slots& equipment);
void readBags(bag::Slots& items, bag::Slots& equipment);
void deleteBags(const bag::Slots& items, const bag::Slots& equipment);

// Reads a key into `value` only when the save holds it with that type.
void readInt(std::string_view key, int& value);
void readString(std::string_view key, std::string& value);
// A float that is not finite is refused (logged) as well.
void readFloat(std::string_view key, float& value);

}  // namespace party_save
}  // namespace tunefall
