#pragma once
// A small party and bestiary for battle tests: members as the party template
// makes them (inside a headless engine), battle templates for them, and
// enemy kinds with per-difficulty numbers.
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "rpg/battle/Battle.h"
#include "rpg/party/CharacterStatus.h"

namespace tunefall::test {

inline CharacterStatus* makeMember(const std::string& name, int hp, int sp, int strength, int defence) {
    engine::SceneObject* object = engine::SceneObject::create(name);
    object->setActive(false);
    auto* member = object->addComponent<CharacterStatus>();
    member->characterName = name;
    member->maxLevel = 10;
    member->firstNextLevelEXP = 100;
    member->maxHP = member->currentHP = hp;
    member->maxSP = member->currentSP = sp;
    member->strength = strength;
    member->defence = defence;
    object->setActive(true);
    return member;
}

inline Battler memberTemplate(const std::string& name) {
    Battler shape;
    shape.characterName = name;
    shape.character = true;
    shape.skills = {"Fire"};
    return shape;
}

inline EnemyKind enemyKind(const std::string& name, int hp, int strength, int defense) {
    EnemyKind kind;
    kind.base.characterName = name;
    kind.base.skills = {"Bite"};
    kind.base.maxHP = kind.base.currentHp = hp;
    kind.base.strength = strength;
    kind.base.defense = defense;
    kind.maxHpEasy = kind.maxHpNormal = kind.maxHpHard = hp;
    kind.strengthEasy = kind.strengthNormal = kind.strengthHard = strength;
    kind.defenseEasy = kind.defenseNormal = kind.defenseHard = defense;
    return kind;
}

}  // namespace tunefall::test
