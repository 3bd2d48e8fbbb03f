/*
 * Builds the reward texts and pays rewards into the party, its gold and its bags. grantRewards
 * changes the caller's gold and bags in place; items and equipment use separate slot lists, so a
 * full one does not hold back the other.
 */
#include "rpg/battle/Rewards.h"

#include <algorithm>
#include <climits>

#include "rpg/items/PartyBags.h"
#include "rpg/party/CharacterStatus.h"

namespace tunefall {
namespace {

int freeSlots(const bag::Slots& slots) { return static_cast<int>(slots.size()) - bag::countHeld(slots); }

// Stores the names in order while there is room; true when they all had room.
bool storeAll(PartyBags& bags, bag::Slots& slots, const std::vector<std::string>& names) {
    if (names.empty()) return true;
    // Measured before the loop fills any slot: 2 free slots and 3 names give false, and the names
    // left when room runs out are dropped.
    const bool allFit = freeSlots(slots) >= static_cast<int>(names.size());
    for (const std::string& name : names) {
        if (!bag::hasRoom(slots)) break;
        bags.addTo(slots, name);
    }
    return allFit;
}

}  // namespace

std::string earnedText(const BattleRewards& rewards) {
    return std::to_string(rewards.xp) + " EXP\n" + std::to_string(rewards.gold) + " Gold";
}

std::string rewardItemText(const BattleRewards& rewards) {
    if (rewards.items.empty() && rewards.equipItems.empty()) return "None";
    std::string text;
    for (const std::string& name : rewards.items) text += name + "\n";
    for (const std::string& name : rewards.equipItems) text += name + "\n";
    return text;
}

std::string grantRewards(const BattleRewards& rewards, const std::vector<PartyMember>& party, PartyBags& bags,
                         int& gold) {
    for (const PartyMember& member : party) {
        // Each standing member is given the full amount, not a share of it.
        if (member.active && member.status && member.status->currentHP > 0) member.status->AddExp(rewards.xp);
    }
    // Added as long long because int could overflow: 2147483000 + 1000 is held at 2147483647, and
    // a negative total becomes 0.
    gold = static_cast<int>(std::clamp<long long>(static_cast<long long>(gold) + rewards.gold, 0, INT_MAX));
    const bool itemsFit = storeAll(bags, bags.items(), rewards.items);
    const bool equipmentFits = storeAll(bags, bags.equipment(), rewards.equipItems);
    if (!itemsFit && !equipmentFits) return kBothBagsFull;
    if (!itemsFit) return kItemBagFull;
    if (!equipmentFits) return kEquipmentBagFull;
    return {};
}

}  // namespace tunefall
