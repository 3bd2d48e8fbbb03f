/*
 * Holds a completed flag per quest name in a MarkerList and passes changes on to the loaded
 * QuestObjectActivators.
 */
#include "overworld/markers/QuestManager.h"

#include "engine/object/ComponentType.h"
#include "engine/scene/SceneQueries.h"
#include "overworld/markers/MarkerObjectActivator.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<QuestManager>();
}

void QuestManager::onCreate() {
    instance = this;
    markers_.setNames(quests);
}

void QuestManager::MarkQuestComplete(const std::string& name) {
    // The flag has to change before the update, because the activators read it back through
    // CheckIfComplete while they are being run.
    markers_.set(name, true);
    UpdateLocalQuestObjects();
}

void QuestManager::MarkQuestIncomplete(const std::string& name) {
    markers_.set(name, false);
    UpdateLocalQuestObjects();
}

void QuestManager::UpdateLocalQuestObjects() {
    for (QuestObjectActivator* activator : engine::findAll<QuestObjectActivator>()) activator->CheckCompletion();
}

}  // namespace tunefall
