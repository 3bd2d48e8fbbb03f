#pragma once
// One party member's lasting record: level, HP, SP, EXP towards the next
// level, growth on level-up, base strength and defence, the worn weapon and
// armour with their power, skills and portrait.
//
// The growth formulas are computed in single precision, every intermediate
// stored to float, and floored: the numbers players see are those of the
// game's design (10 + 1.06 × 100 floors to 115, 1.05 × 100 to 104), which
// double precision or fused multiply-adds would change. The source file is
// built without floating-point contraction for that reason.
//
// Entry L of eXPToNextLevel is the EXP that leads from level L to L + 1;
// entry 0 is never read and a member at maxLevel has no next threshold
// (nextLevelEXP() answers 0, the menus show "MAX"). An authored maxLevel
// below 2, or a bonus or EXP table too short for the levels, is refused when
// the member is created (logged): the member then stays at level 1, or grows
// by the percentage rules, or by the computed table.
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

class CharacterStatus : public engine::Component {
public:
    static constexpr float kDefaultMultiplicationFactor = 1.06f;
    static constexpr float kHpGrowth = 1.05f;
    static constexpr float kSpGrowth = 1.2f;

    std::string characterName;
    int level = 1;
    int maxLevel = 2;
    int currentHP = 0;
    int maxHP = 0;
    int currentSP = 0;
    int maxSP = 0;
    int currentEXP = 0;
    std::vector<std::string> skills;
    int firstNextLevelEXP = 0;
    float multiplicationFactor = kDefaultMultiplicationFactor;
    bool manualEXP = false;
    std::vector<int> eXPToNextLevel;
    bool manualHpBonus = false;
    std::vector<int> HpLevelBonus;
    bool manualSpBonus = false;
    std::vector<int> SpLevelBonus;
    int strength = 0;
    int defence = 0;
    int offenseStrength = 0;
    int defenseStrength = 0;
    std::string equippedOffenseItem;
    std::string equippedDefenseItem;
    std::shared_ptr<const engine::Sprite> characterIamge;

    // Adds EXP and gains at most one level (with its growth and a full heal).
    void AddExp(int amount);
    // Adds EXP as a booster item does: at most one level, strictly above the
    // threshold, and nothing else grows.
    void AddBoosterExp(int amount);

    bool atMaxLevel() const { return level >= maxLevel; }
    // The EXP that leads out of the current level; 0 at the maximum level.
    int nextLevelEXP() const;
    // Puts a loaded level back inside 1..maxLevel (logged when it was not).
    void clampLevel();

    // The table the member uses when it is not authored: maxLevel entries.
    static std::vector<int> computeEXPTable(int maxLevel, int firstNextLevelEXP, float multiplicationFactor);
    static int grownHP(int maxHP);
    static int grownSP(int maxSP);

    static void describe(engine::Schema<CharacterStatus>& s) {
        s.field("characterName", &CharacterStatus::characterName)
            .field("level", &CharacterStatus::level)
            .field("maxLevel", &CharacterStatus::maxLevel)
            .field("currentHP", &CharacterStatus::currentHP)
            .field("maxHP", &CharacterStatus::maxHP)
            .field("currentSP", &CharacterStatus::currentSP)
            .field("maxSP", &CharacterStatus::maxSP)
            .field("currentEXP", &CharacterStatus::currentEXP)
            .field("skills", &CharacterStatus::skills)
            .field("firstNextLevelEXP", &CharacterStatus::firstNextLevelEXP)
            .field("multiplicationFactor", &CharacterStatus::multiplicationFactor)
            .field("manualEXP", &CharacterStatus::manualEXP)
            .field("eXPToNextLevel", &CharacterStatus::eXPToNextLevel)
            .field("manualHpBonus", &CharacterStatus::manualHpBonus)
            .field("HpLevelBonus", &CharacterStatus::HpLevelBonus)
            .field("manualSpBonus", &CharacterStatus::manualSpBonus)
            .field("SpLevelBonus", &CharacterStatus::SpLevelBonus)
            .field("strength", &CharacterStatus::strength)
            .field("defence", &CharacterStatus::defence)
            .field("offenseStrength", &CharacterStatus::offenseStrength)
            .field("defenseStrength", &CharacterStatus::defenseStrength)
            .field("equippedOffenseItem", &CharacterStatus::equippedOffenseItem)
            .field("equippedDefenseItem", &CharacterStatus::equippedDefenseItem)
            .field("characterIamge", &CharacterStatus::characterIamge)
            .method("AddExp", &CharacterStatus::AddExp);
    }

protected:
    void onCreate() override;

private:
    void refuseImpossibleTables();
    void gainLevel(int threshold);
};

}  // namespace tunefall
