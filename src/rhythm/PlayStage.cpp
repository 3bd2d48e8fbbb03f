/*
 * Derives a song's stage template name and offers it as the play scene's start template.
 */
#include "rhythm/PlayStage.h"

#include "catalogue/Song.h"
#include "rhythm/LevelController.h"

namespace tunefall {

std::string stageTemplateName(const Song& song) { return "maps/" + song.id; }

std::vector<std::string> playSceneStartTemplates(std::string_view scene) {
    if (scene != kPlaySceneName) return {};
    const LevelController* level = LevelController::Instance();
    // A missing level controller is treated like a missing song.
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    if (!song) return {};
    return {stageTemplateName(*song)};
}

}  // namespace tunefall
