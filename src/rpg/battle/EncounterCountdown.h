#pragma once
// The walking time before a zone's next random encounter. The first countdown
// is drawn from [1, the authored rate]; from then on the rate of the chosen
// difficulty applies and each countdown is drawn from [3, rate]. Only walking
// (the walker free to move and a direction held) spends it.
//
// A rate below 3 s would turn the later range upside down, so such a zone is
// refused when it loads, as is one with no encounter to draw.
#include <cstddef>
#include <optional>
#include <string>

#include "rpg/battle/Battler.h"

namespace tunefall {

class BattleDice;

struct EncounterRates {
    float authored = 0;
    float easy = 0;
    float normal = 0;
    float hard = 0;
};

constexpr float kFirstEncounterAfter = 1.0f;
constexpr float kNextEncounterAfter = 3.0f;

// Why a counting zone cannot run, or nothing when it can.
std::optional<std::string> encounterZoneRefusal(const EncounterRates& rates, std::size_t encounterCount);

class EncounterCountdown {
public:
    void start(const EncounterRates& rates, DifficultyFlags difficulty, BattleDice& dice);
    // Spends walking time; true when an encounter is due (a new countdown
    // has then been drawn already).
    bool advance(float seconds, bool walking, BattleDice& dice);

    float remaining() const { return countdown_; }
    float rate() const { return rate_; }

private:
    float countdown_ = 0;
    float rate_ = 0;
};

}  // namespace tunefall
