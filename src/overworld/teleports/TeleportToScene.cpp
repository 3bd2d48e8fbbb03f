/*
 * Starts a one-way trip into another scene. StartTeleport checks the door first, then records the
 * way back, holds the walker, starts any playlist and the fade, and hands over to LoadTargetScene
 * at once or after a delay.
 */
#include "overworld/teleports/TeleportToScene.h"

#include "core/DelayedCall.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "overworld/boot/RolePlayingLayer.h"
#include "overworld/walker/PlayerController.h"
#include "rhythm/LevelController.h"
#include "rpg/GameManager.h"
#include "services/UserLocalData.h"

namespace tunefall {
namespace {

using namespace engine;

const bool registered = ComponentType::registerType<TeleportToScene>();

}  // namespace

void TeleportToScene::StartTeleport() {
    if (teleportSceneName.empty() || teleporting_) return;
    // Checked before any state changes, so a missing scene leaves the walker free, the screen lit
    // and the door ready for another try.
    if (!Engine::require().scenes().sceneExists(teleportSceneName)) {
        Log::error("TeleportToScene :: no scene '" + teleportSceneName + "' behind " + sceneObject().toString());
        return;
    }
    teleporting_ = true;
    if (UserLocalData* progress = UserLocalData::Instance()) progress->currentTeleportId = teleportID;
    if (PlayerController* walker = PlayerController::instance->get()) {
        walker->canMove = false;
        walker->SetReturnPoint(playerPosWhenBack.get());
    }
    GameManager::SetFadingBetweenAreas(true);
    if (!listSongsID.empty()) {
        if (LevelController* level = LevelController::Instance()) level->StartGame(listSongsID);
    }
    RolePlayingLayer::FadeToBlack();
    if (timeTransition > 0) {
        // The lambda keeps a bare pointer to this door, so the door must still exist when the
        // delay ends.
        startRoutine(DelayedCall::WaitThenInvoke(timeTransition, [this] { LoadTargetScene(); }));
    } else {
        // A time of zero or less loads within this same call, with no wait for the fade.
        LoadTargetScene();
    }
}

void TeleportToScene::LoadTargetScene() { Engine::require().scenes().loadScene(teleportSceneName); }

}  // namespace tunefall
