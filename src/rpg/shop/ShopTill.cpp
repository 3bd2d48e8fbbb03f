/*
 * Holds the trading rules apart from the screen: buy and sell change the caller's gold and bags
 * directly, and checkedStock filters names before they can be sold.
 */
#include "rpg/shop/ShopTill.h"

#include <algorithm>
#include <climits>

#include "engine/log/Log.h"
#include "rpg/items/Item.h"
#include "rpg/items/PartyBags.h"

namespace tunefall {
namespace {

int paid(int gold, int amount) {
    // Adds in 64 bits and clamps, so 2147483600 gold plus 100 becomes 2147483647 instead of
    // overflowing.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(gold) + amount, INT_MIN, INT_MAX));
}

}  // namespace

Purchase buy(const Item* selected, int& gold, PartyBags& bags) {
    if (!selected || !(selected->isConsumable() || selected->isEquipment())) return Purchase::NoSelection;
    // Exactly enough is enough: 50 gold buys an item at 50 and leaves 0.
    if (gold < selected->price) return Purchase::NotEnoughGold;
    bag::Slots& slots = selected->isConsumable() ? bags.items() : bags.equipment();
    // Room is checked before storing, and either refusal returns with the gold untouched.
    if (!bag::hasRoom(slots) || !bags.addTo(slots, selected->itemName)) return Purchase::BagFull;
    gold -= selected->price;
    return Purchase::Bought;
}

std::string purchaseMessage(Purchase purchase) {
    if (purchase == Purchase::NotEnoughGold) return kNotEnoughGold;
    if (purchase == Purchase::BagFull) return kInventoryFull;
    return {};
}

bool sell(const Item* selected, int& gold, PartyBags& bags) {
    // Removal doubles as the check that a copy is held, so it must come before the payment.
    if (!selected || !bags.remove(*selected, selected->itemName)) return false;
    gold = paid(gold, selected->sellPrice);
    return true;
}

std::optional<std::string> itemDefinitionRefusal(const Item& item) {
    if (item.isConsumable() && item.isEquipment()) return "is both a consumable and equipment";
    if (item.offense && item.defense) return "is both a weapon and armour";
    if (item.price < 0 || item.sellPrice < 0) return "has a negative price";
    // Equal prices pass. Bought at 50 and sold at 60, an item would yield 10 gold each round.
    if (item.sellPrice > item.price) return "sells for more than it costs";
    return std::nullopt;
}

std::vector<std::string> checkedStock(const std::vector<std::string>& stock,
                                      const std::function<const Item*(std::string_view)>& lookup) {
    std::vector<std::string> checked;
    for (const std::string& name : stock) {
        const Item* item = name.empty() || !lookup ? nullptr : lookup(name);
        std::optional<std::string> refusal;
        if (!name.empty() && !item) refusal = "is not in the catalogue";
        if (item) refusal = itemDefinitionRefusal(*item);
        if (refusal) engine::Log::error("Shop stock refused :: " + name + " " + *refusal);
        // Pushes one entry per name, so Potion, an unknown name and Sword become Potion, a blank
        // and Sword, with Sword still at slot 2.
        checked.push_back(refusal ? std::string() : name);
    }
    return checked;
}

}  // namespace tunefall
