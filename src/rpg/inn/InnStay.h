#pragma once
// A night at the inn: with enough gold every party member, joined or not, is
// back to full HP and SP and the price is paid; with too little nothing
// changes. A negative price (which would pay the party for staying) is
// refused when the innkeeper sets it.
#include <optional>
#include <string>
#include <vector>

namespace tunefall {

class CharacterStatus;

enum class Stay { Stayed, NotEnoughGold };

std::optional<std::string> innPriceRefusal(int price);
Stay stayAtInn(int price, int& gold, const std::vector<CharacterStatus*>& everyMember);
// "Do you want to stay for " + price + "g?"
std::string stayQuestion(int price);

}  // namespace tunefall
