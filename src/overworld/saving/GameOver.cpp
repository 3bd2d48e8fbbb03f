#include "overworld/saving/GameOver.h"

#include "core/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/scene/SceneManager.h"
#include "rpg/GameManager.h"
#include "rpg/menu/MenuFocus.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<GameOver>();

void loadScene(const std::string& scene) {
    engine::SceneManager& scenes = engine::Engine::require().scenes();
    if (!scenes.sceneExists(scene)) {
        engine::Log::error("GameOver :: there is no scene " + scene);
        return;
    }
    scenes.loadScene(scene);
}

}  // namespace

void GameOver::onStart() {
    const bool saved = GameManager::HasSave();
    if (engine::Button* load = loadButton.get()) load->setInteractable(saved);
    menu_focus::focus(saved ? static_cast<engine::Selectable*>(loadButton.get()) : quitButton.get());
    if (AudioManager* sound = AudioManager::instance->get()) sound->PlayBGM(gameOverMusic);
}

void GameOver::LoadLastSave() {
    if (!GameManager::HasSave()) return;
    loadScene(loadGameScene);
}

void GameOver::QuitToMain() { loadScene(mainMenuScene); }

}  // namespace tunefall
