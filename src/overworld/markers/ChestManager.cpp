/*
 * Holds an opened flag per chest name in a MarkerList; marking changes the flag in memory, then
 * has the loaded ChestObjectActivators check theirs again.
 */
#include "overworld/markers/ChestManager.h"

#include "engine/object/ComponentType.h"
#include "engine/scene/SceneQueries.h"
#include "overworld/markers/MarkerObjectActivator.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<ChestManager>();
}

void ChestManager::onCreate() {
    instance = this;
    // Also clears the flags, so LoadChestData has to come after this.
    markers_.setNames(chests);
}

void ChestManager::MarkChestOpened(const std::string& name) {
    markers_.set(name, true);
    UpdateLocalChestObjects();
}

void ChestManager::MarkQuestIncomplete(const std::string& name) {
    markers_.set(name, false);
    UpdateLocalChestObjects();
}

void ChestManager::UpdateLocalChestObjects() {
    for (ChestObjectActivator* activator : engine::findAll<ChestObjectActivator>()) activator->CheckCompletion();
}

}  // namespace tunefall
