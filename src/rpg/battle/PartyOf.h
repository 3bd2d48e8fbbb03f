#pragma once
// The party manager as a battle sees it: every member in party order with
// whether it has joined, and the difficulty its flags choose.
#include <vector>

#include "rpg/GameManager.h"
#include "rpg/battle/Battle.h"

namespace tunefall {

inline std::vector<PartyMember> partyOf(const GameManager& manager) {
    std::vector<PartyMember> members;
    for (int i = 0; i < manager.PartySize(); ++i) members.push_back({manager.Member(i), manager.IsInParty(i)});
    return members;
}

inline DifficultyFlags difficultyOf(const GameManager& manager) { return {manager.easy, manager.normal, manager.hard}; }

}  // namespace tunefall
