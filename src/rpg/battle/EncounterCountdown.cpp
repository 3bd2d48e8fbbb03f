/*
 * Checks a zone's encounter rates, then runs its countdown: start draws the first wait and fixes
 * the rate by difficulty, advance spends walking time and redraws.
 */
#include "rpg/battle/EncounterCountdown.h"

#include <cmath>

#include "core/NumberFormat.h"
#include "rpg/battle/BattleDice.h"

namespace tunefall {

std::optional<std::string> encounterZoneRefusal(const EncounterRates& rates, std::size_t encounterCount) {
    if (encounterCount == 0) return "no encounters";
    for (const float rate : {rates.authored, rates.easy, rates.normal, rates.hard}) {
        // NaN would pass the plain comparison, so isfinite has to catch it.
        if (!std::isfinite(rate) || rate < kNextEncounterAfter) {
            return "encounter rate " + plainNumberText(rate) + " is below " + plainNumberText(kNextEncounterAfter) +
                   " s";
        }
    }
    return std::nullopt;
}

void EncounterCountdown::start(const EncounterRates& rates, DifficultyFlags difficulty, BattleDice& dice) {
    countdown_ = dice.between(kFirstEncounterAfter, rates.authored);
    rate_ = rates.authored;
    // The last flag set wins; with none set the authored rate stays.
    if (difficulty.easy) rate_ = rates.easy;
    if (difficulty.normal) rate_ = rates.normal;
    if (difficulty.hard) rate_ = rates.hard;
}

bool EncounterCountdown::advance(float seconds, bool walking, BattleDice& dice) {
    if (!walking) return false;
    countdown_ -= seconds;
    // Exactly 0 is not yet due. The overshoot is dropped: 0.1 left minus 0.3 s gives -0.2, then a
    // fresh draw.
    if (countdown_ >= 0) return false;
    countdown_ = dice.between(kNextEncounterAfter, rate_);
    return true;
}

}  // namespace tunefall
