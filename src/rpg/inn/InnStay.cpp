/*
 * Settles a night's stay on the caller's gold and members; the price is tested before anything is
 * touched, so a refused stay leaves both unchanged.
 */
#include "rpg/inn/InnStay.h"

#include "rpg/party/CharacterStatus.h"

namespace tunefall {

std::optional<std::string> innPriceRefusal(int price) {
    if (price < 0) return "negative price " + std::to_string(price);
    return std::nullopt;
}

Stay stayAtInn(int price, int& gold, const std::vector<CharacterStatus*>& everyMember) {
    // A price of -5 would otherwise turn gold 10 into 15.
    if (price < 0 || gold < price) return Stay::NotEnoughGold;
    for (CharacterStatus* member : everyMember) {
        if (!member) continue;
        member->currentHP = member->maxHP;
        member->currentSP = member->maxSP;
    }
    gold -= price;
    return Stay::Stayed;
}

std::string stayQuestion(int price) { return "Do you want to stay for " + std::to_string(price) + "g?"; }

}  // namespace tunefall
