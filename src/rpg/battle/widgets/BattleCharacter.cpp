/*
 * Turns the authored numbers into the structures the battle rules take, and draws a battler's
 * state onto its image. For a member, show picks the sprite and trigger; for a fallen enemy it
 * only sets fading, and onUpdate carries the fade frame by frame until the object is switched off.
 */
#include "rpg/battle/widgets/BattleCharacter.h"

#include <algorithm>

#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<BattleCharacter>();

// Moves by at most step and stops on the target: 0.95 towards 1 by 0.1 gives 1, not 1.05.
float towards(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

constexpr const char* kTriggers[] = {BattleCharacter::kIdle, BattleCharacter::kAttack, BattleCharacter::kTakeDamage,
                                     BattleCharacter::kDefeated};

}  // namespace

// anim is not among the described fields, so it is looked up here.
void BattleCharacter::onCreate() { anim = getComponent<engine::Animator>(); }

void BattleCharacter::SetTrigger(const char* trigger) {
    engine::Animator* animator = anim.get();
    if (!animator) return;
    for (const char* other : kTriggers) {
        // The reset covers the requested trigger too, so it has to come before the set. Parameters
        // the animator lacks are skipped.
        if (animator->hasParameter(other)) animator->resetTrigger(other);
    }
    if (animator->hasParameter(trigger)) animator->setTrigger(trigger);
}

Battler BattleCharacter::shape() const {
    Battler battler;
    battler.characterName = characterName;
    battler.character = character;
    battler.skills = skills;
    battler.currentHp = currentHp;
    battler.maxHP = maxHP;
    battler.currentSP = currentSP;
    battler.maxSP = maxSP;
    battler.strength = strength;
    battler.defense = defense;
    battler.weaponStrength = weaponStrength;
    battler.armorStrength = armorStrength;
    return battler;
}

EnemyKind BattleCharacter::kind() const {
    EnemyKind kind;
    kind.base = shape();
    kind.maxHpEasy = maxHpEasy, kind.maxHpNormal = maxHpNormal, kind.maxHpHard = maxHpHard;
    kind.strengthEasy = strengthEasy, kind.strengthNormal = strengthNormal, kind.strengthHard = strengthHard;
    kind.defenseEasy = defenseEasy, kind.defenseNormal = defenseNormal, kind.defenseHard = defenseHard;
    return kind;
}

void BattleCharacter::show(const Battler& battler) {
    engine::Image* picture = image.get();
    if (!picture) return;
    if (battler.character) {
        // Without a defeatedSprite a fallen member keeps the living picture and never gets the
        // Defeated trigger.
        const bool down = !battler.alive() && defeatedSprite;
        const auto& look = down ? defeatedSprite : aliveSprite;
        if (look) picture->setSprite(look);
        // Triggers only on a change of state; repeating it on every call would clear an attack or
        // damage trigger still waiting.
        if (down != showsDefeated_) SetTrigger(down ? kDefeated : kIdle);
        showsDefeated_ = down;
    } else if (!battler.alive() && !fading) {
        EnemyFade();
    }
}

void BattleCharacter::onUpdate() {
    engine::Image* picture = image.get();
    if (!fading || !picture) return;
    // At speed 1 and 0.02 s a frame the step is 0.02, so a full alpha of 1 is gone after about 50
    // frames.
    const float step = fadeOutSpeed * engine::Time::deltaTime();
    engine::Color colour = picture->color();
    colour.r = towards(colour.r, 1, step);
    colour.g = towards(colour.g, 0, step);
    colour.b = towards(colour.b, 0, step);
    colour.a = towards(colour.a, 0, step);
    picture->setColor(colour);
    if (colour.a <= 0) sceneObject().setActive(false);
}

}  // namespace tunefall
