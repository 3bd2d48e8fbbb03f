/*
 * Counts one message's time down by the seconds its owner passes to advance.
 */
#include "rpg/shop/TimedMessage.h"

namespace tunefall {

void TimedMessage::show(std::string text, float seconds) {
    text_ = std::move(text);
    remaining_ = seconds;
}

void TimedMessage::advance(float seconds) {
    if (remaining_ > 0) remaining_ -= seconds;
}

}  // namespace tunefall
