/*
 * Routes an item to the bags its kind names and guards what goes in: both ways of storing a name
 * pass through known() first. Taking out and looking up skip that check, as a name that was never
 * stored is simply not found.
 */
#include "rpg/items/PartyBags.h"

#include "engine/log/Log.h"
#include "rpg/items/Item.h"

namespace tunefall {

PartyBags::PartyBags(bag::Slots& items, bag::Slots& equipment, Lookup lookup)
    : items_(items), equipment_(equipment), lookup_(std::move(lookup)) {}

bool PartyBags::known(std::string_view name) const {
    if (find(name)) return true;
    engine::Log::error(std::string(name) + " Does Not Exist!!");
    return false;
}

void PartyBags::add(const Item& kind, std::string_view name) {
    if (!known(name)) return;
    if (kind.isConsumable()) bag::put(items_, name);
    if (kind.isEquipment()) bag::put(equipment_, name);
}

bool PartyBags::addTo(bag::Slots& slots, std::string_view name) { return known(name) && bag::put(slots, name); }

bool PartyBags::hasRoomFor(const Item& item) const {
    // An item that is neither consumable nor equipment needs no slot, so this is true even with
    // both bags full.
    return (!item.isConsumable() || bag::hasRoom(items_)) && (!item.isEquipment() || bag::hasRoom(equipment_));
}

bool PartyBags::remove(const Item& kind, std::string_view name) {
    bool found = false;
    // takeFirst stands left of the ||, so a copy found in one bag never keeps the other from being
    // searched.
    if (kind.isConsumable()) found = bag::takeFirst(items_, name) || found;
    if (kind.isEquipment()) found = bag::takeFirst(equipment_, name) || found;
    if (!found) engine::Log::error("Couldn't find " + std::string(name));
    return found;
}

bool PartyBags::holds(const Item& kind, std::string_view name) const {
    return (kind.isConsumable() && bag::holds(items_, name)) || (kind.isEquipment() && bag::holds(equipment_, name));
}

bool PartyBags::has(std::string_view name) const { return bag::holds(items_, name) || bag::holds(equipment_, name); }

}  // namespace tunefall
