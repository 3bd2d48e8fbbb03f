#include "rpg/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "overworld/walker/PlayerController.h"

namespace tunefall {
namespace {

using engine::Prefs;

const bool registered = engine::ComponentType::registerType<GameManager>();

constexpr const char* kPositionX = "Player_Position_x";
constexpr const char* kPositionY = "Player_Position_y";
constexpr const char* kPositionZ = "Player_Position_z";
constexpr const char* kGold = "Gold";

}  // namespace

void GameManager::onStart() {
    instance = this;
    sceneObject().dontDestroyOnLoad();
}

bool GameManager::MayMove() const {
    return walkerHolds_ == 0 &&
           !(gameMenuOpen || dialogActive || fadingBetweenAreas || shopActive || battleActive || innActive ||
             itemCharChoiceMenu || loadPromt || quitPromt || itemMenu || equipMenu || statsMenu);
}

void GameManager::onUpdate() {
    if (infiniteGold) currentGold = kInfiniteGold;
    PlayerController* walker = PlayerController::instance->get();
    if (!walker) return;
    walker->canMove = MayMove();
    confirmCanMove = walker->canMove;
}

void GameManager::SetFadingBetweenAreas(bool fading) {
    if (GameManager* manager = instance->get()) manager->fadingBetweenAreas = fading;
}

bool GameManager::HasSave() { return Prefs::hasKey(kSceneKey); }

void GameManager::SaveData() {
    Prefs::setString(kSceneKey, engine::Engine::require().scenes().activeSceneName());
    if (PlayerController* walker = PlayerController::instance->get()) {
        const engine::Vec3 position = walker->transform().position();
        Prefs::setFloat(kPositionX, position.x);
        Prefs::setFloat(kPositionY, position.y);
        Prefs::setFloat(kPositionZ, position.z);
    }
    Prefs::setInt(kGold, currentGold);
    Prefs::save();
}

void GameManager::LoadData() {
    if (PlayerController* walker = PlayerController::instance->get()) {
        walker->PlaceAt({Prefs::getFloat(kPositionX), Prefs::getFloat(kPositionY), Prefs::getFloat(kPositionZ)});
    }
    loadSavedState();
}

void GameManager::LoadDataKeepingPosition() { loadSavedState(); }

void GameManager::loadSavedState() { currentGold = Prefs::getInt(kGold, 0); }

}  // namespace tunefall
