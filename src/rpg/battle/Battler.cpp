/*
 * Makes an enemy by copying its kind's base numbers and overwriting HP, strength and defence for
 * each difficulty flag set.
 */
#include "rpg/battle/Battler.h"

namespace tunefall {

Battler EnemyKind::spawn(DifficultyFlags difficulty) const {
    Battler enemy = base;
    enemy.character = false;
    enemy.partyIndex = -1;
    const auto take = [&enemy](int hp, int strength, int defense) {
        enemy.maxHP = hp;
        enemy.strength = strength;
        enemy.defense = defense;
    };
    if (difficulty.easy) take(maxHpEasy, strengthEasy, defenseEasy);
    if (difficulty.normal) take(maxHpNormal, strengthNormal, defenseNormal);
    if (difficulty.hard) take(maxHpHard, strengthHard, defenseHard);
    // With no flag set, currentHp stays as the base has it, even where that differs from maxHP.
    if (difficulty.easy || difficulty.normal || difficulty.hard) enemy.currentHp = enemy.maxHP;
    return enemy;
}

}  // namespace tunefall
