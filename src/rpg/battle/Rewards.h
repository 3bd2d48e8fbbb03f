#pragma once
// What a won battle brings and how it is granted when the reward screen
// closes: EXP for every active member still standing (at most one level each),
// gold, and the reward items and equipment as far as their bags have room;
// what does not fit is lost and the party is told.
#include <string>
#include <vector>

#include "rpg/battle/Battle.h"

namespace tunefall {

class PartyBags;

struct BattleRewards {
    int xp = 0;
    int gold = 0;
    std::vector<std::string> items;
    std::vector<std::string> equipItems;
};

constexpr const char* kItemBagFull = "Your item bag is full!";
constexpr const char* kEquipmentBagFull = "Your equipment bag is full!";
constexpr const char* kBothBagsFull = "Your item and equipment bag is full!";

// xp + " EXP\n" + gold + " Gold".
std::string earnedText(const BattleRewards& rewards);
// Every item name, then every equipment name, each followed by "\n"; "None"
// when there are neither.
std::string rewardItemText(const BattleRewards& rewards);
// Grants the rewards; the message for the prompt line, empty when all fitted.
std::string grantRewards(const BattleRewards& rewards, const std::vector<PartyMember>& party, PartyBags& bags,
                         int& gold);

}  // namespace tunefall
