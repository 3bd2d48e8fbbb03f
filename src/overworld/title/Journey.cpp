/*
 * Holds the steps that start, continue, end and erase a role-playing journey. Scene changes go
 * through goTo, which refuses unknown scenes. The persistent managers are reached through their
 * static instances, so taking the layer down means destroying each live object and clearing its
 * instance; with the sound instance empty, rolePlayingSound makes a new one.
 */
#include "overworld/title/Journey.h"

#include "core/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "overworld/walker/DirectionalLight.h"
#include "overworld/walker/PlayerController.h"
#include "rpg/GameManager.h"
#include "rpg/battle/BattleManager.h"
#include "rpg/menu/GameMenu.h"
#include "rpg/save/RolePlayingSave.h"
#include "services/UserLocalData.h"

namespace tunefall::journey {
namespace {

constexpr const char* kPartyTemplate = "rpg/GameManager";
constexpr const char* kSoundTemplate = "rpg/AudioManager";

template <class T>
void destroyObjectOf(engine::RunLocal<engine::Ref<T>>& instance) {
    // The whole scene object goes, not just the component, and the instance is cleared even when
    // nothing was live, so later lookups find none.
    if (T* live = instance->get()) engine::SceneObject::destroy(&live->sceneObject());
    instance = nullptr;
}

}  // namespace

void goTo(const std::string& scene) {
    engine::SceneManager& scenes = engine::Engine::require().scenes();
    if (!scenes.sceneExists(scene)) {
        engine::Log::error("Journey :: there is no scene " + scene);
        return;
    }
    scenes.loadScene(scene);
}

AudioManager* rolePlayingSound() {
    if (AudioManager* live = AudioManager::instance->get()) return live;
    engine::SceneObject* object = engine::instantiate(kSoundTemplate);
    AudioManager* made = object ? object->getComponentInChildren<AudioManager>(true) : nullptr;
    if (!made) {
        engine::Log::error("Journey :: no sound template " + std::string(kSoundTemplate) + "; the title stays silent");
        // A template that was made but holds no AudioManager must not stay behind in the scene.
        if (object) engine::SceneObject::destroyImmediate(object);
        return nullptr;
    }
    object->dontDestroyOnLoad();
    AudioManager::instance = made;
    return made;
}

void takeDownRolePlayingLayer() {
    // The music is stopped while the sound manager can still be reached; its instance is cleared a
    // few lines below.
    if (AudioManager* sound = AudioManager::instance->get()) sound->StopMusic();
    destroyObjectOf(GameManager::instance);
    destroyObjectOf(PlayerController::instance);
    destroyObjectOf(GameMenu::instance);
    destroyObjectOf(AudioManager::instance);
    destroyObjectOf(BattleManager::instance);
    // Day and night outlast the scenes that set them: a new journey starts in the light of the template.
    destroyObjectOf(DirectionalLight::instance);
}

void startNewGame(int difficulty, const std::string& firstScene) {
    // The old layer goes first, so the new journey does not inherit its party, markers or walker.
    // The difficulty is a static member and needs no live manager to hold it.
    takeDownRolePlayingLayer();
    GameManager::newGameDifficulty = difficulty;
    if (UserLocalData* progress = UserLocalData::Instance()) {
        progress->currentTeleportId.clear();
        progress->setCurrentPlayerScene(firstScene);
        // Both coordinates get the marker for no stored position, so the place of an earlier
        // journey is not kept.
        progress->setCurrentPlayerPositionX(static_cast<float>(UserLocalData::CurrentPlayerPositionNone));
        progress->setCurrentPlayerPositionY(static_cast<float>(UserLocalData::CurrentPlayerPositionNone));
    }
    goTo(firstScene);
}

void continueSavedGame(const std::string& loadingScene) {
    // The place is prepared before the loading scene is requested, so it is ready for the map
    // entry that follows.
    role_playing_save::placeForMapEntry();
    goTo(loadingScene);
}

void deleteSave() {
    // A live manager already has the party that decides which keys to erase, so no template is
    // needed.
    if (const GameManager* live = GameManager::instance->get()) {
        role_playing_save::erase(*live);
        return;
    }
    // The keys follow the party and the bags of the template.
    engine::SceneObject* party = engine::instantiate(kPartyTemplate);
    const GameManager* manager = party ? party->getComponentInChildren<GameManager>(true) : nullptr;
    if (manager) {
        role_playing_save::erase(*manager);
    } else {
        engine::Log::error("Journey :: no party template " + std::string(kPartyTemplate) + "; the save stays");
    }
    // This party was made just to name the keys, so it goes again whether or not a manager was
    // found in it.
    if (party) engine::SceneObject::destroyImmediate(party);
    // This point is reached only when no manager was live before, so clearing loses nothing and
    // leaves no link to the temporary one.
    GameManager::instance = nullptr;
}

}  // namespace tunefall::journey
