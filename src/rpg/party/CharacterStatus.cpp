/*
 * Turns EXP into levels and keeps the tables behind that usable. On creation the authored limits
 * and tables are checked first, then the EXP table is computed unless a usable one is authored,
 * then the level is clamped; the later steps rely on the first having corrected maxLevel and the
 * manual flags. AddExp and AddBoosterExp both level up through gainLevel, but only AddExp raises
 * the stats.
 */
#include "rpg/party/CharacterStatus.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/ClampedNumber.h"
#include "engine/object/ComponentType.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<CharacterStatus>();

// Adds in 64 bits and clamps, because overflowing an int is undefined behaviour; a huge gain stops
// at INT_MAX.
int saturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace

// Each entry from 2 on builds on the floored one before it. Four levels, a first threshold of 100
// and factor 1.06 give 0, 100, 115, 131.
std::vector<int> CharacterStatus::computeEXPTable(int maxLevel, int firstNextLevelEXP, float multiplicationFactor) {
    std::vector<int> table(static_cast<std::size_t>(std::max(maxLevel, 0)), 0);
    if (table.size() > 1) table[1] = firstNextLevelEXP;
    for (std::size_t k = 2; k < table.size(); ++k) {
        const float product = multiplicationFactor * static_cast<float>(table[k - 1]);
        const float sum = 10.0f + product;
        table[k] = engine::clampedInt(std::floor(sum), "Experience table");
    }
    return table;
}

int CharacterStatus::grownHP(int maxHP) {
    const float grown = static_cast<float>(maxHP) * kHpGrowth;
    return engine::clampedInt(std::floor(grown), "Grown max HP");
}

int CharacterStatus::grownSP(int maxSP) {
    const float grown = static_cast<float>(maxSP) * kSpGrowth;
    return engine::clampedInt(std::floor(grown), "Grown max SP");
}

void CharacterStatus::onCreate() {
    refuseImpossibleTables();
    if (!manualEXP) eXPToNextLevel = computeEXPTable(maxLevel, firstNextLevelEXP, multiplicationFactor);
    clampLevel();
}

void CharacterStatus::refuseImpossibleTables() {
    const std::string who = "CharacterStatus :: " + characterName + ": ";
    if (maxLevel < 2) {
        engine::Log::error(who + "maxLevel " + std::to_string(maxLevel) + " is below 2; the member stays at level 1");
        maxLevel = 1;
    }
    const auto levels = static_cast<std::size_t>(maxLevel);
    // The highest EXP entry read is maxLevel - 1, while the bonus tables below are read at
    // maxLevel itself. For 10 levels that means at least 10 EXP entries but 11 bonus entries,
    // hence < here and <= there.
    if (manualEXP && eXPToNextLevel.size() < levels) {
        engine::Log::error(who + "the authored EXP table has " + std::to_string(eXPToNextLevel.size()) +
                           " entries for " + std::to_string(levels) + " levels; it is computed instead");
        manualEXP = false;
    }
    // Bonus tables are indexed by the new level, 2 up to maxLevel.
    if (manualHpBonus && HpLevelBonus.size() <= levels) {
        engine::Log::error(who + "HpLevelBonus is shorter than the levels; HP grows by 5 %");
        manualHpBonus = false;
    }
    if (manualSpBonus && SpLevelBonus.size() <= levels) {
        engine::Log::error(who + "SpLevelBonus is shorter than the levels; SP grows by 20 %");
        manualSpBonus = false;
    }
}

int CharacterStatus::nextLevelEXP() const {
    if (atMaxLevel() || level < 1 || level >= static_cast<int>(eXPToNextLevel.size())) return 0;
    return eXPToNextLevel[static_cast<std::size_t>(level)];
}

void CharacterStatus::clampLevel() {
    // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when its
    // bounds cross.
    const int clamped = std::clamp(level, 1, std::max(maxLevel, 1));
    if (clamped == level) return;
    engine::Log::warning("CharacterStatus :: " + characterName + ": level " + std::to_string(level) +
                         " is outside 1.." + std::to_string(maxLevel) + "; set to " + std::to_string(clamped));
    level = clamped;
    if (atMaxLevel()) currentEXP = 0;
}

void CharacterStatus::AddExp(int amount) {
    currentEXP = saturatingAdd(currentEXP, amount);
    if (!atMaxLevel() && currentEXP >= nextLevelEXP()) {
        // Taken before gainLevel, because raising the level makes nextLevelEXP() answer for the
        // next step. At level 1 with threshold 100, a total of 250 leaves level 2 and 150 EXP;
        // anything above the new threshold waits for the next call.
        const int threshold = nextLevelEXP();
        gainLevel(threshold);
        // The level is already the new one: reaching level 2 adds strength, reaching level 3 adds
        // defence.
        if (level % 2 == 0) {
            ++strength;
        } else {
            ++defence;
        }
        const auto newLevel = static_cast<std::size_t>(level);
        maxHP = manualHpBonus ? saturatingAdd(maxHP, HpLevelBonus[newLevel]) : grownHP(maxHP);
        currentHP = maxHP;
        maxSP = manualSpBonus ? saturatingAdd(maxSP, SpLevelBonus[newLevel]) : grownSP(maxSP);
        currentSP = maxSP;
    }
    if (atMaxLevel()) currentEXP = 0;
}

void CharacterStatus::AddBoosterExp(int amount) {
    currentEXP = saturatingAdd(currentEXP, amount);
    if (!atMaxLevel() && currentEXP > nextLevelEXP()) gainLevel(nextLevelEXP());
    if (atMaxLevel()) currentEXP = 0;
}

void CharacterStatus::gainLevel(int threshold) {
    ++level;
    currentEXP -= threshold;
}

}  // namespace tunefall
