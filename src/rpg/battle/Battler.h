#pragma once
// One side's fighter in a battle: a party member's numbers copied in when the
// battle starts, or an enemy made from its kind for the chosen difficulty.
// Hit points may go below 0 when a blow lands; the turn bookkeeping puts them
// back to 0.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Schema.h"
#include "engine/scene/Template.h"

namespace tunefall {

struct Battler {
    std::string characterName;
    bool character = false;  // a party member
    std::vector<std::string> skills;
    int currentHp = 0;
    int maxHP = 0;
    int currentSP = 0;
    int maxSP = 0;
    int strength = 0;
    int defense = 0;
    int weaponStrength = 0;
    int armorStrength = 0;
    bool defeated = false;
    // The member's place in the party (its CharacterStatus); -1 for an enemy.
    int partyIndex = -1;

    bool alive() const { return currentHp > 0; }
};

// The three difficulty flags of the party manager; when several are set the
// last of easy, normal, hard wins.
struct DifficultyFlags {
    bool easy = false;
    bool normal = false;
    bool hard = false;
};

// An enemy kind as its template authors it: the numbers it keeps with no
// difficulty set, and its HP, strength and defence per difficulty.
struct EnemyKind {
    Battler base;
    int maxHpEasy = 0, maxHpNormal = 0, maxHpHard = 0;
    int strengthEasy = 0, strengthNormal = 0, strengthHard = 0;
    int defenseEasy = 0, defenseNormal = 0, defenseHard = 0;

    // A fresh enemy of this kind at full HP.
    Battler spawn(DifficultyFlags difficulty) const;
};

// A move from the skill list: its power for the damage rule, its SP cost,
// and the effect the battle layer shows on its target (none: no effect).
struct BattleSkill {
    std::string skillName;
    int skillPower = 0;
    int skillCost = 0;
    std::shared_ptr<const engine::Template> effect;

    static void describe(engine::Schema<BattleSkill>& s) {
        s.field("skillName", &BattleSkill::skillName)
            .field("skillPower", &BattleSkill::skillPower)
            .field("skillCost", &BattleSkill::skillCost)
            .field("effect", &BattleSkill::effect);
    }
};

}  // namespace tunefall
