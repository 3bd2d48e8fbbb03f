/*
 * Switches a target object once the marker it watches is set. CheckCompletion holds the shared
 * steps, and the subclasses supply the marker test by asking their manager.
 */
#include "overworld/markers/MarkerObjectActivator.h"

#include "engine/object/ComponentType.h"
#include "overworld/markers/ChestManager.h"
#include "overworld/markers/EventManager.h"
#include "overworld/markers/QuestManager.h"

namespace tunefall {
namespace {
const bool registeredEvent = engine::ComponentType::registerType<EventObjectActivator>();
const bool registeredQuest = engine::ComponentType::registerType<QuestObjectActivator>();
const bool registeredChest = engine::ComponentType::registerType<ChestObjectActivator>();
}  // namespace

void MarkerObjectActivator::CheckCompletion() {
    // A cleared marker leaves the target alone; it does not switch it back.
    if (!markerIsSet()) return;
    if (delayed()) {
        // The wait runs as a routine, so CheckCompletion returns before the target changes.
        startRoutine(ActivateAfterWaitCo(delaySeconds()));
    } else {
        applyState();
    }
}

void MarkerObjectActivator::applyState() {
    if (engine::SceneObject* target = objectToActivate.get()) target->setActive(activeIfComplete);
}

engine::Routine MarkerObjectActivator::ActivateAfterWaitCo(float seconds) {
    co_await engine::wait::seconds(seconds);
    // The marker is not read again after the wait, so clearing it meanwhile does not cancel the
    // change.
    applyState();
}

bool EventObjectActivator::markerIsSet() const {
    const EventManager* manager = EventManager::instance->get();
    // No manager counts as not set.
    return manager && manager->CheckIfComplete(eventToCheck);
}

bool QuestObjectActivator::markerIsSet() const {
    const QuestManager* manager = QuestManager::instance->get();
    return manager && manager->CheckIfComplete(questToCheck);
}

bool ChestObjectActivator::markerIsSet() const {
    const ChestManager* manager = ChestManager::instance->get();
    return manager && manager->CheckIfOpened(chestToCheck);
}

}  // namespace tunefall
