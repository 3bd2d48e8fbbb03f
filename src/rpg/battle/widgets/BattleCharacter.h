#pragma once
// A battler as the battle layer shows it: authored on a battler template
// (a party member's look, or an enemy kind with its numbers per difficulty),
// copied onto a place of the layer for one battle. It draws the battler
// whose index it carries: the living or knocked-out picture for a member; an
// enemy knocked out turns red and fades out (about a second at the default
// speed), then hides.
//
// Its animator (on the same object, moving the picture's object) plays the
// triggers "Battle_idle", "Attack", "Take_Damage" and "Defeated"; setting one
// clears the others, so a trigger left over never pulls the battler out of
// the next move.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Image.h"
#include "rpg/battle/Battler.h"

namespace tunefall {

class BattleCharacter : public engine::Component {
public:
    static constexpr const char* kIdle = "Battle_idle";
    static constexpr const char* kAttack = "Attack";
    static constexpr const char* kTakeDamage = "Take_Damage";
    static constexpr const char* kDefeated = "Defeated";

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Animator> anim;
    std::shared_ptr<const engine::Sprite> defeatedSprite;
    std::shared_ptr<const engine::Sprite> aliveSprite;
    std::shared_ptr<const engine::Sprite> portrait;
    bool character = false;
    std::vector<std::string> skills;
    std::string characterName;
    int currentHp = 0, maxHP = 0, currentSP = 0, maxSP = 0;
    int strength = 0, defense = 0, weaponStrength = 0, armorStrength = 0;
    int maxHpEasy = 0, maxHpNormal = 0, maxHpHard = 0;
    int strengthEasy = 0, strengthNormal = 0, strengthHard = 0;
    int defenseEasy = 0, defenseNormal = 0, defenseHard = 0;
    float fadeOutSpeed = 1;
    bool fading = false;

    // The authored numbers as the battle rules take them.
    Battler shape() const;
    EnemyKind kind() const;
    // Draws the battler's state: picture, fade-out once an enemy is down.
    void show(const Battler& battler);
    void EnemyFade() { fading = true; }
    void SetTrigger(const char* trigger);

    static void describe(engine::Schema<BattleCharacter>& s) {
        s.field("image", &BattleCharacter::image)
            .field("defeatedSprite", &BattleCharacter::defeatedSprite)
            .field("aliveSprite", &BattleCharacter::aliveSprite)
            .field("portrait", &BattleCharacter::portrait)
            .field("character", &BattleCharacter::character)
            .field("skills", &BattleCharacter::skills)
            .field("characterName", &BattleCharacter::characterName)
            .field("currentHp", &BattleCharacter::currentHp)
            .field("maxHP", &BattleCharacter::maxHP)
            .field("currentSP", &BattleCharacter::currentSP)
            .field("maxSP", &BattleCharacter::maxSP)
            .field("strength", &BattleCharacter::strength)
            .field("defense", &BattleCharacter::defense)
            .field("weaponStrength", &BattleCharacter::weaponStrength)
            .field("armorStrength", &BattleCharacter::armorStrength)
            .field("maxHpEasy", &BattleCharacter::maxHpEasy)
            .field("maxHpNormal", &BattleCharacter::maxHpNormal)
            .field("maxHpHard", &BattleCharacter::maxHpHard)
            .field("strengthEasy", &BattleCharacter::strengthEasy)
            .field("strengthNormal", &BattleCharacter::strengthNormal)
            .field("strengthHard", &BattleCharacter::strengthHard)
            .field("defenseEasy", &BattleCharacter::defenseEasy)
            .field("defenseNormal", &BattleCharacter::defenseNormal)
            .field("defenseHard", &BattleCharacter::defenseHard)
            .field("fadeOutSpeed", &BattleCharacter::fadeOutSpeed);
    }

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    bool showsDefeated_ = false;
};

}  // namespace tunefall
