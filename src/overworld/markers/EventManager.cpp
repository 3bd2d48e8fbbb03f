/*
 * Holds a flag per story event in a MarkerList, filled with the authored names on creation and
 * read by the EventObjectActivators.
 */
#include "overworld/markers/EventManager.h"

#include "engine/object/ComponentType.h"
#include "engine/scene/SceneQueries.h"
#include "overworld/markers/MarkerObjectActivator.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<EventManager>();
}

void EventManager::onCreate() {
    instance = this;
    markers_.setNames(events);
}

void EventManager::MarkEventComplete(const std::string& name) {
    markers_.set(name, true);
    UpdateLocalEventObjects();
}

void EventManager::MarkEventIncomplete(const std::string& name) {
    markers_.set(name, false);
    // Activators return early on a cleared marker, so objects they already switched stay as they
    // are.
    UpdateLocalEventObjects();
}

void EventManager::UpdateLocalEventObjects() {
    for (EventObjectActivator* activator : engine::findAll<EventObjectActivator>()) activator->CheckCompletion();
}

}  // namespace tunefall
