#pragma once
// The money side of the shop: a purchase charges only once the item is
// stored in its bag, a sale pays only once a copy has left the bag. A stale
// selection (an item no longer held) therefore sells nothing and pays
// nothing.
//
// The catalogue and the stock are checked when they load: an item of two
// kinds (a consumable that is also equipment, or a weapon that is also
// armour), a negative price or a sell price above the buy price, and a stock
// name the catalogue does not know are refused with a log line (a refused
// stock entry becomes a blank slot).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tunefall {

class Item;
class PartyBags;

enum class Purchase { Bought, NotEnoughGold, BagFull, NoSelection };

constexpr const char* kNotEnoughGold = "Not enough gold!";
constexpr const char* kInventoryFull = "Your invontory is full!";

Purchase buy(const Item* selected, int& gold, PartyBags& bags);
// The message line of a purchase that did not happen; empty otherwise.
std::string purchaseMessage(Purchase purchase);
// True when a copy was sold (and paid for).
bool sell(const Item* selected, int& gold, PartyBags& bags);

// Why this definition cannot be sold or bought, or nothing.
std::optional<std::string> itemDefinitionRefusal(const Item& item);
// The stock with every entry the catalogue lacks, or that is refused, blanked.
std::vector<std::string> checkedStock(const std::vector<std::string>& stock,
                                      const std::function<const Item*(std::string_view)>& lookup);

}  // namespace tunefall
