/*
 * Claims the start, writes the player's choices into the progression, then hands the scene change
 * to a routine on the owner. The claim is taken before any side effect and is dropped by the last
 * callback given to the gate, or when the owner is gone.
 */
#include "catalogue/list/SongStart.h"

#include "catalogue/MenuGate.h"
#include "core/AlphaLoading.h"
#include "core/AudioManager2.h"
#include "platform/Analytics.h"
#include "platform/PlatformServices.h"
#include "rhythm/LevelController.h"

namespace tunefall {

bool SongStart::inProgress() { return starting->get() != nullptr; }

bool SongStart::begin(const Song& song, DifficultMode difficulty, bool swapSingers, engine::Component& owner) {
    if (inProgress()) return false;
    LevelController* level = LevelController::Instance();
    // Checked before the claim, so a missing controller leaves the screen free to try again.
    if (!level) return false;
    starting = engine::Ref<engine::Component>(&owner);
    level->gameDifficultMode = difficulty;
    level->isSwapCharacter = swapSingers;
    level->StartGame(GameMode::FreePlay, song.id, false);
    if (AudioManager2* audio = AudioManager2::Instance()) {
        audio->StopBGM();
        audio->PlaySFX("lumoraAccept", "");
    }
    AlphaLoading::Instance()->StartLoading();
    owner.startRoutine(MenuGate::enter("Game", {}, [] { starting = engine::Ref<engine::Component>(); }));
    PlatformServices::analytics().designEvent("FreePlay:PlaySong:" + song.id);
    return true;
}

}  // namespace tunefall
