#pragma once
// The party's two bags (consumables, and weapons with armour) seen together
// with the item catalogue: which bag an item goes to follows its kind, and
// only names the catalogue knows are stored. A view over slots that others
// own (the party manager's authored bags).
#include <functional>
#include <string>
#include <string_view>

#include "rpg/items/ItemBag.h"

namespace tunefall {

class Item;

class PartyBags {
public:
    using Lookup = std::function<const Item*(std::string_view name)>;

    PartyBags(bag::Slots& items, bag::Slots& equipment, Lookup lookup);

    bag::Slots& items() { return items_; }
    bag::Slots& equipment() { return equipment_; }

    // The catalogue's entry, or none.
    const Item* find(std::string_view name) const { return lookup_ ? lookup_(name) : nullptr; }

    // Into the first free slot of every bag `kind` belongs to (a full bag
    // takes nothing). An unknown name is logged (name + " Does Not Exist!!").
    void add(const Item& kind, std::string_view name);
    // Into one bag, whatever the item's kind; false when full or unknown.
    bool addTo(bag::Slots& slots, std::string_view name);
    // Every bag `item` belongs to has a free slot.
    bool hasRoomFor(const Item& item) const;
    // One copy out of every bag `kind` belongs to; false (logged "Couldn't
    // find " + name) when no bag held it.
    bool remove(const Item& kind, std::string_view name);
    bool holds(const Item& kind, std::string_view name) const;
    // Either bag holds `name`.
    bool has(std::string_view name) const;

private:
    bool known(std::string_view name) const;

    bag::Slots& items_;
    bag::Slots& equipment_;
    Lookup lookup_;
};

}  // namespace tunefall
