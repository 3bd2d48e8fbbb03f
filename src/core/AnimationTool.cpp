/*
 * Lets animation events reach the sound service and the play camera by passing on plain names and
 * numbers. Sounds go to AudioManager2, and the camera's target is looked up through the scene hub,
 * its play controller and that controller's stage.
 */
#include "core/AnimationTool.h"

#include "core/AudioManager2.h"
#include "rhythm/GameController.h"
#include "rhythm/MapData.h"
#include "services/GameStatic.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<AnimationTool>();
}

void AnimationTool::PlaySound(const std::string& clip) { AudioManager2::Instance()->PlaySFX(AudioClip::load(clip), ""); }

void AnimationTool::PlayBGMusic(const std::string& clip) {
    AudioManager2* sound = AudioManager2::Instance();
    if (clip.empty()) {
        sound->StopBGM();
        return;
    }
    std::shared_ptr<AudioClip> music = AudioClip::load(clip);
    // A clip that fails to load leaves the current music alone; passed on as null it would fade
    // that music out.
    if (!music) return;
    sound->PlayBGMusic(music, true);
}

void AnimationTool::FocusCharacter(int which) {
    GameStatic* hub = GameStatic::ins->get();
    GameController* controller = hub ? hub->gameController.get() : nullptr;
    // Hub, controller and stage are each checked, so an event fired outside play does nothing.
    if (!controller) return;
    MapData* stage = controller->mapData.get();
    if (!stage) return;
    switch (which) {
        case kFocusGirlFriend: controller->FocusCharacter(stage->girlFriendPlayer.get()); break;
        case kFocusPlayer: controller->FocusCharacter(stage->myPlayer.get()); break;
        default: controller->FocusCharacter(stage->opPlayer.get()); break;
    }
}

}  // namespace tunefall
