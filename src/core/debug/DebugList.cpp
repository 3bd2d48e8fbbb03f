/*
 * Hides the test objects at the start and registers two console commands. Their handlers are
 * static, so they reach the song through the controllers' shared instances and not through this
 * object.
 */
#include "core/debug/DebugList.h"

#include <functional>

#include "core/DebugConsole.h"
#include "rhythm/GameController.h"
#include "rhythm/LevelController.h"
#include "rhythm/MapData.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<DebugList>();

// The stage of the song being played, when both its singers stand on it.
MapData* StageWithBothSingers() {
    // No game, no stage and a missing singer all give null, so the caller needs only one test.
    GameController* game = GameController::THIS->get();
    MapData* stage = game ? game->mapData.get() : nullptr;
    return stage && stage->myPlayer && stage->opPlayer ? stage : nullptr;
}
}  // namespace

void DebugList::onStart() {
    for (const Ref<SceneObject>& object : testObjects) {
        if (object) object->setActive(false);
    }
    DebugConsole::AddCommand("kc", "Khong chet", std::function<void(int)>(&DebugList::NotDie));
    DebugConsole::AddCommand("sc", "Swap Character", std::function<void()>(&DebugList::SwapCharacter));
}

// Zero counts as on: "kc 0" sets the flag and "kc -1" clears it.
void DebugList::NotDie(int value) { GameController::notDie = value >= 0; }

void DebugList::SwapCharacter() {
    MapData* stage = StageWithBothSingers();
    LevelController* level = LevelController::Instance();
    // Both are checked before either changes, so a refused command leaves the flag as it was.
    if (!stage || !level) {
        Log::warning("sc: no song with two singers is being played");
        return;
    }
    level->isSwapCharacter = !level->isSwapCharacter;
    stage->SwapCharacter();
}

}  // namespace tunefall
