/*
 * Each item is a component on a scene object of its own, built once in the constructor and kept by
 * plain pointer. The two slot lists start apart from the items, and `bags` ties them together by
 * handing over a lookup that turns an item name back into its definition.
 */
#pragma once
// A few item definitions (a potion, an ether, a sword, a shield) and the
// party's bags over them, for tests of what moves between bags and gold.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/SceneObject.h"
#include "rpg/items/Item.h"
#include "rpg/items/PartyBags.h"

namespace tunefall::test {

class ItemShelf {
public:
    ItemShelf() {
        potion = define("Potion", 10, 5, [](Item& i) { i.item = i.affectHP = true, i.amountToChange = 20; });
        ether = define("Ether", 30, 15, [](Item& i) { i.item = i.affectMP = true, i.amountToChange = 5; });
        sword = define("Sword", 50, 25, [](Item& i) { i.offense = true, i.offenseStrength = 4; });
        shield = define("Shield", 40, 20, [](Item& i) { i.defense = true, i.defenseStrength = 3; });
    }
    // Matches the whole name, case included; an unknown name gives null.
    const Item* find(std::string_view name) const {
        for (const Item* item : {potion, ether, sword, shield}) {
            if (item->itemName == name) return item;
        }
        return nullptr;
    }
    // The lookup captures this shelf, so the shelf must stay alive and in place while the bags can
    // still call it.
    PartyBags bags() {
        return PartyBags(items, equipment, [this](std::string_view name) { return find(name); });
    }

    Item* potion = nullptr;
    Item* ether = nullptr;
    Item* sword = nullptr;
    Item* shield = nullptr;
    bag::Slots items = bag::Slots(3);
    bag::Slots equipment = bag::Slots(2);

private:
    template <typename Author>
    static Item* define(const std::string& name, int price, int sellPrice, Author author) {
        auto* item = engine::SceneObject::create(name)->addComponent<Item>();
        item->itemName = name;
        item->price = price;
        item->sellPrice = sellPrice;
        // Runs last, so an author may override the name and prices set above.
        author(*item);
        return item;
    }
};

}  // namespace tunefall::test
