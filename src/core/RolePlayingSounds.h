#pragma once
// The role-playing sound service's sources by index, in the order its
// template lists them (tools/art/rpg_sounds.py writes both the template and
// the indices the scenes author; a test holds this header to the template).
namespace tunefall::rpg_sound {

// Effects (AudioManager::PlaySFX).
inline constexpr int kConfirm = 0;
inline constexpr int kCursor = 1;
inline constexpr int kHeal = 2;    // an item took effect
inline constexpr int kCancel = 3;  // also an item refused
inline constexpr int kHit = 4;
inline constexpr int kSkill = 5;
inline constexpr int kRest = 6;  // the stay at the inn
inline constexpr int kLevelUp = 7;
inline constexpr int kChestOpen = 8;
inline constexpr int kItemGet = 9;
inline constexpr int kSave = 10;
inline constexpr int kBuy = 11;

// Music (AudioManager::PlayBGM).
inline constexpr int kTitleMusic = 0;
inline constexpr int kBattleIntroMusic = 1;
inline constexpr int kBattleMusic = 2;  // loops
inline constexpr int kVictoryIntroMusic = 3;
inline constexpr int kVictoryMusic = 4;  // loops
inline constexpr int kNightMusic = 5;    // the night scene and the credits
inline constexpr int kGameOverMusic = 6;

}  // namespace tunefall::rpg_sound
