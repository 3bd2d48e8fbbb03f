/*
 * Actions enter the registry under their type on creation, and DoUpdate() later applies their
 * conditions to the object.
 */
#include "overworld/flags/SceneObjectUpdateAction.h"

#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "overworld/flags/SceneObjectUpdateManager.h"

namespace tunefall {
namespace {
const bool actionRegistered = engine::ComponentType::registerType<SceneObjectUpdateAction>();
const bool activeRegistered = engine::ComponentType::registerType<SceneObjectActiveAction>();
}  // namespace

void SceneObjectUpdateAction::onCreate() {
    // Without a registry the action is simply left unregistered.
    if (SceneObjectUpdateManager* registry = SceneObjectUpdateManager::Instance()) {
        registry->RegisterSceneObjectUpdateState(type, *this);
    }
}

bool SceneObjectUpdateAction::conditionsHold() const {
    for (const engine::Ref<Condition>& condition : conditions) {
        // An empty reference is skipped, so it counts as holding.
        if (condition && !condition->IsEnoughCondition()) return false;
    }
    return true;
}

void SceneObjectActiveAction::DoUpdate() {
    if (!conditionsHold()) return;
    // Showing and hiding one object by a flag takes two actions with opposite conditions and
    // values.
    sceneObject().setActive(activeWhenEnoughCondition);
}

}  // namespace tunefall
