#pragma once
// How a journey of the role-playing part begins and ends: a new game from the
// template party, the saved game continued, and the whole role-playing layer
// taken down (the credits, a new game), so the next map builds it anew.
#include <string>

namespace tunefall {
class AudioManager;
}

namespace tunefall::journey {

// Loads `scene`; a scene that does not exist is logged and nothing happens.
void goTo(const std::string& scene);
// The role-playing sound service; when none lives (the title before any map,
// or after the credits took the layer down) one is made from its template
// and kept across scene loads, as the boot loader keeps it. None, logged,
// when the template cannot be made.
AudioManager* rolePlayingSound();
// Takes down the persistent party manager (with the story markers), the
// walker, the role-playing screen and its sound, the battle layer and the
// light. The controls chosen (touch or keys) stay.
void takeDownRolePlayingLayer();
// A fresh party with empty markers, no stored place and no teleport, at the
// chosen difficulty (0 easy, 1 normal, 2 hard), in `firstScene`.
void startNewGame(int difficulty, const std::string& firstScene);
// The saved scene through `loadingScene`, the walker at the saved place.
void continueSavedGame(const std::string& loadingScene);
// Deletes the role-playing save and its markers; the rhythm game's progress
// and settings stay.
void deleteSave();

}  // namespace tunefall::journey
