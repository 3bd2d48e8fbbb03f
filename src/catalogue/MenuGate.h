#pragma once
// The one way the menus start what the player chose: a second's pause behind
// the loading overlay, then the next scene, through an interstitial
// opportunity once the player has played GameConstants::MIN_PLAYS_BEFORE_START_ADS
// games. A scene that cannot be loaded (unknown or broken) ends the overlay
// and hands control back through `onFailed`, so the screen never stays
// covered or dead.
#include <functional>
#include <string>

#include "engine/routine/Routine.h"

namespace tunefall {

class MenuGate {
public:
    static constexpr float kPauseSeconds = 1;

    // Run as a routine of the screen: `prepare` runs after the pause, right
    // before the advertisement and the load (it may be empty).
    static engine::Routine enter(std::string scene, std::function<void()> prepare, std::function<void()> onFailed);
    // The load alone, with the same recovery.
    static engine::Routine load(std::string scene, std::function<void()> onFailed);
};

}  // namespace tunefall
