#include "rpg/items/Item.h"

#include <algorithm>
#include <climits>

#include "engine/log/Log.h"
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

// Takes the effects' copies out of the bags, one per consumption.
class Consumer {
public:
    Consumer(const Item& item, PartyBags& bags) : item_(item), bags_(bags) {}

    // A copy is there to be used; without one the effect is refused.
    bool ready() {
        if (bags_.holds(item_, item_.itemName)) return true;
        engine::Log::error("Couldn't find " + item_.itemName);
        refuse();
        return false;
    }
    void consume() {
        bags_.remove(item_, item_.itemName);
        steps_.push_back(UseStep::Consumed);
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
    if (!use.ready()) return;
    currentHP = raisedUpTo(currentHP, item.amountToChange, maxHP);
    use.consume();
}

void reviveHP(const Item& item, int& currentHP, int maxHP, Consumer& use) {
    if (currentHP != 0) return use.refuse();
    if (!use.ready()) return;
    currentHP = std::min(item.amountToChange, maxHP);
    use.consume();
}

void restoreSP(const Item& item, int currentHP, int& currentSP, int maxSP, Consumer& use) {
    if (currentHP > 0) {
        if (currentSP == maxSP) {
            use.refuse();
        } else if (use.ready()) {
            currentSP = raisedUpTo(currentSP, item.amountToChange, maxSP);
            use.consume();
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
    if (!use.ready()) return;
    use.consume();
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
    if (raiseOffense && use.ready()) {
        member.strength = raised(member.strength, amountToChange);
        use.consume();
    }
    if (raiseDefense && use.ready()) {
        member.defence = raised(member.defence, amountToChange);
        use.consume();
    }
    if (raiseExp && use.ready()) {
        member.AddBoosterExp(amountToChange);
        use.consume();
    }
    return std::move(use).steps();
}

std::vector<UseStep> Item::applyInBattle(BattleVitals& battler, PartyBags& bags) const {
    Consumer use(*this, bags);
    if (item) applyVitals(*this, battler.currentHp, battler.maxHP, battler.currentSP, battler.maxSP, use);
    return std::move(use).steps();
}

}  // namespace tunefall
