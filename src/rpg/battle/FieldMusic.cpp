/*
 * Switches between map music, played by AudioManager2, and battle music, played by AudioManager,
 * which also plays the sound effects. Each call looks its service up afresh and skips the work
 * when there is none.
 */
#include "rpg/battle/FieldMusic.h"

#include "core/AudioManager.h"
#include "core/AudioManager2.h"
#include "engine/object/SceneObject.h"
#include "overworld/walker/CameraController.h"

namespace tunefall {
namespace {

// Null when the scene has no "Main Camera" or that object carries no CameraController;
// playFieldMusic then starts nothing.
const CameraController* mapCamera() {
    engine::SceneObject* camera = engine::SceneObject::find("Main Camera");
    return camera ? camera->getComponent<CameraController>() : nullptr;
}

}  // namespace

void stopFieldMusic() {
    if (AudioManager2* sound = AudioManager2::instance->get()) sound->StopBGM();
}

void playFieldMusic() {
    if (AudioManager* battle = AudioManager::instance->get()) battle->StopMusic();
    const CameraController* camera = mapCamera();
    AudioManager2* sound = AudioManager2::instance->get();
    if (camera && sound) sound->PlayBGMusic(camera->bgMusicName);
}

void playBattleMusic(int index) {
    if (AudioManager* battle = AudioManager::instance->get()) battle->PlayBGM(index);
}

bool battleMusicPlaying(int index) {
    AudioManager* battle = AudioManager::instance->get();
    // The range is checked on the signed index, before the cast below would turn -1 into a huge
    // number.
    if (!battle || index < 0 || index >= static_cast<int>(battle->bgm.size())) return false;
    const engine::AudioSource* source = battle->bgm[static_cast<std::size_t>(index)].get();
    return source && source->isPlaying();
}

void playSoundEffect(int index) {
    if (AudioManager* sound = AudioManager::instance->get()) sound->PlaySFX(index);
}

}  // namespace tunefall
