/*
 * Counts down by frame time and, when the wait runs out, loads the scene named in the preferences,
 * then has GameManager load its data.
 */
#include "overworld/boot/LoadingScene.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "rpg/GameManager.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<LoadingScene>();
}

void LoadingScene::onUpdate() {
    // After the countdown has run out, later updates stop here, so the load is attempted only
    // once. A wait that starts at 0 never loads.
    if (waitToLoad <= 0) return;
    waitToLoad -= engine::Time::deltaTime();
    if (waitToLoad > 0) return;
    const std::string scene = engine::Prefs::getString(GameManager::kSceneKey);
    if (scene.empty()) {
        engine::Log::error("LoadingScene :: no saved scene to load");
        if (engine::Engine::require().scenes().sceneExists(kNoSaveScene)) {
            engine::Engine::require().scenes().loadScene(kNoSaveScene);
        }
        return;
    }
    engine::Engine::require().scenes().loadScene(scene);
    if (GameManager* manager = GameManager::instance->get()) manager->LoadData();
}

}  // namespace tunefall
