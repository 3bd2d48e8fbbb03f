/*
 * Makes sure the long-lived objects of the role-playing part exist when a scene starts, copying a
 * template only where the shared instance is empty. The copies outlive scene loads, so a later
 * loader finds them and leaves them alone. First-time setup therefore hangs on makeMissing
 * returning an object.
 */
#include "overworld/boot/MainObjectsLoader.h"

#include "core/AudioManager.h"
#include "core/sceneflow/ScreenFade.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Instantiate.h"
#include "overworld/boot/RolePlayingLayer.h"
#include "overworld/walker/ControlManager.h"
#include "overworld/walker/DirectionalLight.h"
#include "overworld/walker/PlayerController.h"
#include "rpg/GameManager.h"
#include "rpg/battle/BattleManager.h"

namespace tunefall {
namespace {

using namespace engine;

const bool registered = ComponentType::registerType<MainObjectsLoader>();

// When `instance` reads as none: a copy of the template, kept across scene
// loads, becomes it. None when it existed or cannot be made (logged).
template <class T>
T* makeMissing(RunLocal<Ref<T>>& instance, const std::shared_ptr<const Template>& source, const char* field) {
    if (instance->get()) return nullptr;
    if (!source) {
        Log::error(std::string("MainObjectsLoader has no template ") + field);
        return nullptr;
    }
    SceneObject* object = instantiate(*source);
    T* made = object ? object->getComponentInChildren<T>(true) : nullptr;
    if (!made) {
        Log::error(std::string("MainObjectsLoader :: the template ") + field + " has no " +
                   ComponentType::of<T>().name());
        return nullptr;
    }
    instance = made;
    // The root of the copy is kept, since the component may sit on one of its children.
    object->dontDestroyOnLoad();
    return made;
}

}  // namespace

void MainObjectsLoader::onStart() {
    RolePlayingLayer::ShowAll();
    makeMissing(ScreenFade::instance, UIScreen, "UIScreen");
    // A walker that already existed gives null here, so it is not moved back to the start marker.
    if (PlayerController* walker = makeMissing(PlayerController::instance, player, "player")) {
        playerStart = SceneObject::find(kPlayerStartName);
        // When the scene has no marker, the new walker stays where its template put it.
        if (SceneObject* start = playerStart.get()) walker->PlaceAt(start->transform().position());
    }
    // Only a manager made just now takes up the start; an existing one keeps its state.
    if (GameManager* manager = makeMissing(GameManager::instance, gameMan, "gameMan")) manager->TakeUpStart();
    makeMissing(AudioManager::instance, audioMan, "audioMan");
    makeMissing(BattleManager::instance, battleMan, "battleMan");
    makeMissing(ControlManager::instance, controllMan, "controllMan");
    makeMissing(DirectionalLight::instance, directionalLight, "directionalLight");
}

}  // namespace tunefall
