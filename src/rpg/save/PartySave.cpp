/*
 * Moves party members and the two bags between memory and the preference store. The kIntFields
 * table pairs a key suffix with a pointer to the member's number, and writing, reading and
 * deleting all loop over it, so the three cover the same numbers; the active flag and the two
 * equipment names are handled beside it. Reading a member ends in keepInsideLimits, so callers get
 * values already in range.
 */
#include "rpg/save/PartySave.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "rpg/party/CharacterStatus.h"

namespace tunefall::party_save {
namespace {

using engine::Prefs;

// A number added to the table is saved, loaded and deleted with no other change. Changing a suffix
// cuts existing saves off from that value: reading then finds no key and keeps the current number.
struct IntField {
    std::string_view suffix;
    int CharacterStatus::*member;
};

// In the order the save has always written them.
constexpr std::array<IntField, 10> kIntFields{{
    {"_Level", &CharacterStatus::level},
    {"_CurrentExp", &CharacterStatus::currentEXP},
    {"_CurrentHP", &CharacterStatus::currentHP},
    {"_MaxHP", &CharacterStatus::maxHP},
    {"_CurrentMP", &CharacterStatus::currentSP},
    {"_MaxMP", &CharacterStatus::maxSP},
    {"_Strength", &CharacterStatus::strength},
    {"_Defence", &CharacterStatus::defence},
    {"_WpnPwr", &CharacterStatus::offenseStrength},
    {"_ArmrPwr", &CharacterStatus::defenseStrength},
}};
constexpr std::string_view kActive = "_active";
constexpr std::string_view kWeapon = "_EquippedWpn";
constexpr std::string_view kArmour = "_EquippedArmr";

std::string slotKey(std::string_view prefix, std::size_t index) { return std::string(prefix) + std::to_string(index); }

// What a broken or edited save could hold that the menus and battles cannot.
void keepInsideLimits(CharacterStatus& member) {
    // The maxima are raised to 0 before the current values are clamped against them, as std::clamp
    // needs its upper bound not below the lower. A saved maximum of -5 with 20 current HP ends as
    // 0 and 0.
    member.clampLevel();
    member.maxHP = std::max(member.maxHP, 0);
    member.maxSP = std::max(member.maxSP, 0);
    member.currentHP = std::clamp(member.currentHP, 0, member.maxHP);
    member.currentSP = std::clamp(member.currentSP, 0, member.maxSP);
    member.currentEXP = std::max(member.currentEXP, 0);
}

// The vector's present size decides how many keys are read; the bag is neither grown nor shrunk to
// fit the save.
void readSlots(std::string_view prefix, bag::Slots& slots) {
    for (std::size_t i = 0; i < slots.size(); ++i) readString(slotKey(prefix, i), slots[i]);
}

}  // namespace

// The character name is the member's identity in the save: two members with one name would share
// keys, and a renamed member no longer finds the old ones.
std::string memberKey(const CharacterStatus& member, std::string_view suffix) {
    return "Player_" + member.characterName + std::string(suffix);
}

// The current value doubles as the default, which is how a missing key leaves it unchanged.
void readInt(std::string_view key, int& value) { value = Prefs::getInt(key, value); }

void readString(std::string_view key, std::string& value) { value = Prefs::getString(key, value); }

void readFloat(std::string_view key, float& value) {
    const float read = Prefs::getFloat(key, value);
    if (std::isfinite(read)) {
        value = read;
    } else {
        engine::Log::error("PartySave :: " + std::string(key) + " is not a finite number; kept " +
                           std::to_string(value));
    }
}

void writeMember(const CharacterStatus& member, bool active) {
    Prefs::setInt(memberKey(member, kActive), active ? 1 : 0);
    for (const IntField& field : kIntFields) Prefs::setInt(memberKey(member, field.suffix), member.*field.member);
    Prefs::setString(memberKey(member, kWeapon), member.equippedOffenseItem);
    Prefs::setString(memberKey(member, kArmour), member.equippedDefenseItem);
}

// An empty result means the save has no flag, which differs from a saved false. The flag is only
// reported; applying it is left to the caller.
std::optional<bool> readMember(CharacterStatus& member) {
    std::optional<bool> active;
    const std::string activeKey = memberKey(member, kActive);
    if (Prefs::hasKey(activeKey)) active = Prefs::getInt(activeKey) != 0;
    for (const IntField& field : kIntFields) readInt(memberKey(member, field.suffix), member.*field.member);
    readString(memberKey(member, kWeapon), member.equippedOffenseItem);
    readString(memberKey(member, kArmour), member.equippedDefenseItem);
    keepInsideLimits(member);
    return active;
}

void deleteMember(const CharacterStatus& member) {
    Prefs::deleteKey(memberKey(member, kActive));
    for (const IntField& field : kIntFields) Prefs::deleteKey(memberKey(member, field.suffix));
    Prefs::deleteKey(memberKey(member, kWeapon));
    Prefs::deleteKey(memberKey(member, kArmour));
}

void writeBags(const bag::Slots& items, const bag::Slots& equipment) {
    // Runs to the longer bag, so each write needs its own bound check. Free slots are written too,
    // as empty texts, or an item saved there earlier would come back on loading.
    for (std::size_t i = 0; i < std::max(items.size(), equipment.size()); ++i) {
        if (i < items.size()) Prefs::setString(slotKey(kItemSlotPrefix, i), items[i]);
        if (i < equipment.size()) Prefs::setString(slotKey(kEquipmentSlotPrefix, i), equipment[i]);
    }
}

void readBags(bag::Slots& items, bag::Slots& equipment) {
    readSlots(kItemSlotPrefix, items);
    readSlots(kEquipmentSlotPrefix, equipment);
}

void deleteBags(const bag::Slots& items, const bag::Slots& equipment) {
    for (std::size_t i = 0; i < items.size(); ++i) Prefs::deleteKey(slotKey(kItemSlotPrefix, i));
    for (std::size_t i = 0; i < equipment.size(); ++i) Prefs::deleteKey(slotKey(kEquipmentSlotPrefix, i));
}

}  // namespace tunefall::party_save
