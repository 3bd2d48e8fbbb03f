#include "rpg/items/Item.h"

#include <algorithm>
#include <climits>

#include "engine/object/ComponentType.h"
#include "rpg/items/PartyBags.h"
#include "rpg/party/CharacterStatus.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<Item>();

// value + amount, no higher than cap (and never past the int range).
int raisedUpTo(int value, int amount, int cap) {
    const long long raised = static_cast<long long>(value) + amount;
    return static_cast<int>(std::clamp<long long>(raised, INT_MIN, cap));
}

int raised(int value, int amount) { return raisedUpTo(value, amount, INT_MAX); }

// Takes the effects' copies out of the bags, one per consumption. An effect
// applies only once its copy has left the bag.
class Consumer {
public:
    Consumer(const Item& item, PartyBags& bags) : item_(item), bags_(bags) {}

    // One copy out of its bag; without one ("Couldn't find " + name) the
    // effect is refused.
    bool take() {
        if (!bags_.remove(item_, item_.itemName)) {
            refuse();
            return false;
        }
        steps_.push_back(UseStep::Consumed);
        return true;
    }
    void refuse() { steps_.push_back(UseStep::Refused); }
    std::vector<UseStep> steps() && { return std::move(steps_); }

private:
    const Item& item_;
    PartyBags& bags_;
    std::vector<UseStep> steps_;
};

void restoreHP(const Item& item, int& currentHP, int maxHP, Consumer& use) {
    if (currentHP <= 0 || currentHP == maxHP) return use.refuse();
    if (use.take()) currentHP = raisedUpTo(currentHP, item.amountToChange, maxHP);
}

void reviveHP(const Item& item, int& currentHP, int maxHP, Consumer& use) {
    if (currentHP != 0) return use.refuse();
    if (use.take()) currentHP = std::min(item.amountToChange, maxHP);
}

void restoreSP(const Item& item, int currentHP, int& currentSP, int maxSP, Consumer& use) {
    if (currentHP > 0) {
        if (currentSP == maxSP) {
            use.refuse();
        } else if (use.take()) {
            currentSP = raisedUpTo(currentSP, item.amountToChange, maxSP);
        }
    }
    if (currentHP <= 0) use.refuse();  // a knocked-out member takes no SP
}

void applyVitals(const Item& item, int& currentHP, int maxHP, int& currentSP, int maxSP, Consumer& use) {
    if (item.affectHP && !item.revive) restoreHP(item, currentHP, maxHP, use);
    if (item.affectHP && item.revive) reviveHP(item, currentHP, maxHP, use);
    if (item.affectMP) restoreSP(item, currentHP, currentSP, maxSP, use);
}

// The new piece leaves the bag first, so the worn one always finds its slot.
void wear(const Item& item, std::string& worn, int& power, int itemPower, PartyBags& bags, Consumer& use) {
    if (!use.take()) return;
    if (!worn.empty()) bags.addTo(bags.equipment(), worn);
    worn = item.itemName;
    power = itemPower;
}

}  // namespace

std::vector<UseStep> Item::applyInField(CharacterStatus& member, PartyBags& bags) const {
    Consumer use(*this, bags);
    if (item) applyVitals(*this, member.currentHP, member.maxHP, member.currentSP, member.maxSP, use);
    if (offense) wear(*this, member.equippedOffenseItem, member.offenseStrength, offenseStrength, bags, use);
    if (defense) wear(*this, member.equippedDefenseItem, member.defenseStrength, defenseStrength, bags, use);
    if (raiseOffense && use.take()) member.strength = raised(member.strength, amountToChange);
    if (raiseDefense && use.take()) member.defence = raised(member.defence, amountToChange);
    if (raiseExp && use.take()) member.AddBoosterExp(amountToChange);
    return std::move(use).steps();
}

std::vector<UseStep> Item::applyInBattle(BattleVitals& battler, PartyBags& bags) const {
    Consumer use(*this, bags);
    if (item) applyVitals(*this, battler.currentHp, battler.maxHP, battler.currentSP, battler.maxSP, use);
    return std::move(use).steps();
}

}  // namespace tunefall
