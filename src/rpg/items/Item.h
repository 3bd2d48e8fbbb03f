#pragma once
// The definition of one kind of thing the party can hold: a consumable
// (potion, revival, skill-point refill, statistic or EXP booster) or a piece
// of equipment (weapon or armour). Bags hold item names, looked up in the
// party manager's catalogue by exact itemName.
//
// The effect flags are independent: each one that applies takes its effect
// and consumes one copy, each one that cannot apply refuses. What a use did
// comes back as the list of those steps, in order, so the menu and the battle
// play their sounds and refresh for each.
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

class CharacterStatus;
class PartyBags;

// A battler's hit and skill points, as a battle item sees them.
struct BattleVitals {
    int& currentHp;
    int maxHP;
    int& currentSP;
    int maxSP;
};

enum class UseStep { Consumed, Refused };

class Item : public engine::Component {
public:
    bool item = false;
    bool revive = false;
    bool offense = false;
    bool defense = false;
    std::string itemName;
    std::string description;
    int price = 0;
    int sellPrice = 0;
    std::shared_ptr<const engine::Sprite> itemSprite;
    bool affectHP = false;
    bool affectMP = false;
    bool raiseOffense = false;
    bool raiseDefense = false;
    bool raiseExp = false;
    int amountToChange = 0;
    int offenseStrength = 0;
    int defenseStrength = 0;

    bool isConsumable() const { return item; }
    bool isEquipment() const { return offense || defense; }

    // A use from the field menu on `member`; each consumption takes one copy
    // out of its bag. A piece of equipment leaves the bag before the piece it
    // replaces comes back, so a full equipment bag loses nothing.
    std::vector<UseStep> applyInField(CharacterStatus& member, PartyBags& bags) const;
    // A use in battle (consumables only, HP and SP effects); each consumption
    // takes one copy out of the item bag.
    std::vector<UseStep> applyInBattle(BattleVitals& battler, PartyBags& bags) const;

    static void describe(engine::Schema<Item>& s) {
        s.field("item", &Item::item)
            .field("revive", &Item::revive)
            .field("offense", &Item::offense)
            .field("defense", &Item::defense)
            .field("itemName", &Item::itemName)
            .field("description", &Item::description)
            .field("price", &Item::price)
            .field("sellPrice", &Item::sellPrice)
            .field("itemSprite", &Item::itemSprite)
            .field("affectHP", &Item::affectHP)
            .field("affectMP", &Item::affectMP)
            .field("raiseOffense", &Item::raiseOffense)
            .field("raiseDefense", &Item::raiseDefense)
            .field("raiseExp", &Item::raiseExp)
            .field("amountToChange", &Item::amountToChange)
            .field("offenseStrength", &Item::offenseStrength)
            .field("defenseStrength", &Item::defenseStrength);
    }
};

}  // namespace tunefall
