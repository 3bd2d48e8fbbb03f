/*
 * Carries the player out of an area in two stages. The trigger holds the walker, starts the fade
 * and stores the exit's name for TeleportFrom to match; the per-frame update then counts down and
 * loads the scene. The loading flag links the two stages.
 */
#include "overworld/teleports/TeleportTo.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "overworld/boot/RolePlayingLayer.h"
#include "overworld/walker/PlayerController.h"
#include "rpg/GameManager.h"

namespace tunefall {
namespace {

using namespace engine;

const bool registered = ComponentType::registerType<TeleportTo>();

}  // namespace

void TeleportTo::onStart() {
    // The entrance beside this exit takes its name, so an exit of that name in another map leads
    // back here.
    if (TeleportFrom* paired = entry.get()) paired->teleportName = teleportName;
}

void TeleportTo::onTriggerEnter2D(const Contact2D& contact) {
    if (contact.otherTag != "Player") return;
    if (PlayerController* walker = PlayerController::instance->get();
        walker && walker->ignoresZone(*contact.collider)) {
        return;
    }
    loading = true;
    GameManager::SetFadingBetweenAreas(true);
    RolePlayingLayer::FadeToBlack();
    if (PlayerController* walker = PlayerController::instance->get()) walker->areaTransitionName = teleportName;
}

void TeleportTo::onUpdate() {
    if (!loading) return;
    transitionTime -= Time::deltaTime();
    // At the default of 1 second and frames of 0.25 s, the fourth update reaches 0 and goes on to
    // load.
    if (transitionTime > 0) return;
    // Cleared before the scene is looked up, so a missing scene is logged once and not on each
    // later frame.
    loading = false;
    SceneManager& scenes = Engine::require().scenes();
    if (scenes.sceneExists(scene)) {
        scenes.loadScene(scene);
        return;
    }
    Log::error("TeleportTo :: no scene '" + scene + "' to go to from " + sceneObject().toString());
    GameManager::SetFadingBetweenAreas(false);
    RolePlayingLayer::FadeFromBlack();
}

}  // namespace tunefall
