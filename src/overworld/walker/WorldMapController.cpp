/*
 * Carries out the entry into a map scene: it ends the loading overlay, places the walker, records
 * the map in the progress store and brings the role-playing layer back from black. The walker goes
 * to the start position of a pending teleport if one matches, else to the position stored for this
 * map, else it stays where it is.
 */
#include "overworld/walker/WorldMapController.h"

#include "core/AlphaLoading.h"
#include "engine/core/Engine.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "overworld/boot/RolePlayingLayer.h"
#include "overworld/flags/SceneObjectUpdateManager.h"
#include "rpg/GameManager.h"
#include "services/UserLocalData.h"

namespace tunefall {
namespace {

using namespace engine;

const bool registered = ComponentType::registerType<WorldMapController>();

constexpr const char* kPlayerObjectName = "Player";

}  // namespace

void WorldMapController::onCreate() {
    if (AlphaLoading* overlay = AlphaLoading::instance->get()) overlay->EndLoading();
}

void WorldMapController::onStart() {
    if (SceneObjectUpdateManager* flags = SceneObjectUpdateManager::Instance()) {
        flags->AutoRegisterSceneObjectUpdateStateWhenLoadedScene();
    }
    if (!playerController) {
        if (SceneObject* named = SceneObject::find(kPlayerObjectName))
            playerController = named->getComponent<PlayerController>();
    }
    // Must run before setCurrentPlayerScene below: placePlayer compares the stored scene with the
    // active one, and once overwritten they would match, so a position from another map would be
    // used here.
    if (PlayerController* walker = playerController.get()) placePlayer(*walker);
    const std::string mapName = Engine::require().scenes().activeSceneName();
    if (UserLocalData* progress = UserLocalData::Instance()) progress->setCurrentPlayerScene(mapName);
    RolePlayingLayer::ShowAll();
    RolePlayingLayer::FadeFromBlack();
    GameManager::SetFadingBetweenAreas(false);
    // A map entry ends any scripted scene or title, so the menu key works in
    // every map, with or without a scene script of its own.
    if (GameManager* manager = GameManager::instance->get()) manager->cutSceneActive = false;
}

void WorldMapController::placePlayer(PlayerController& walker) {
    UserLocalData* progress = UserLocalData::Instance();
    if (!progress) return;
    for (const Ref<PlayerStartPosition>& start : startPositions) {
        // Start positions without an ID are skipped, since they would otherwise match the empty
        // currentTeleportId that means no teleport is pending. The first match wins.
        if (!start || start->teleportID.empty() || start->teleportID != progress->currentTeleportId) continue;
        const Vec3 position = start->transform().position();
        walker.PlaceAt({position.x, position.y, 0});
        // The teleport is used up, so the next map entry does not repeat it.
        progress->currentTeleportId.clear();
        walker.ClearReturnPoint();
        return;
    }
    const float storedX = progress->CurrentPlayerPositionX();
    const bool storedHere = progress->CurrentPlayerScene() == Engine::require().scenes().activeSceneName();
    // Only x is tested for the value that marks no stored position; y is read along with it.
    if (storedHere && storedX != static_cast<float>(UserLocalData::CurrentPlayerPositionNone)) {
        walker.PlaceAt({storedX, progress->CurrentPlayerPositionY(), 0});
    }
    // From here on saves take the walker's own position again, even if it was not moved.
    walker.ClearReturnPoint();
}

}  // namespace tunefall
