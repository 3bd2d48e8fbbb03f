/*
 * Registration files actions by update type, and the trigger methods walk those lists and let each
 * live action evaluate itself. The lists hold references and do not keep the actions alive.
 */
#include "overworld/flags/SceneObjectUpdateManager.h"

#include <algorithm>

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<SceneObjectUpdateManager>();
}

void SceneObjectUpdateManager::Init() {
    // Indexing creates an empty list for each known type.
    for (UpdateType type : kUpdateTypes) actionsByType[type];
}

const std::vector<Ref<SceneObjectUpdateAction>>& SceneObjectUpdateManager::GetActions(UpdateType type) {
    return actionsByType[type];
}

void SceneObjectUpdateManager::RegisterSceneObjectUpdateState(UpdateType type, SceneObjectUpdateAction& action) {
    auto& actions = actionsByType[type];
    // The search makes repeated registration harmless: an action that registered itself on
    // creation is found again by the scene-wide pass.
    if (std::find(actions.begin(), actions.end(), &action) == actions.end()) actions.emplace_back(&action);
}

void SceneObjectUpdateManager::UnregisterSceneObjectUpdateState(UpdateType type, SceneObjectUpdateAction& action) {
    std::erase(actionsByType[type], Ref<SceneObjectUpdateAction>(&action));
}

void SceneObjectUpdateManager::AutoRegisterSceneObjectUpdateStateWhenLoadedScene() {
    for (SceneObjectActiveAction* action : findAll<SceneObjectActiveAction>(true)) {
        RegisterSceneObjectUpdateState(action->type, *action);
        action->DoUpdate();
    }
}

void SceneObjectUpdateManager::TriggerUpdateAllSceneObject() {
    for (UpdateType type : kUpdateTypes) TriggerUpdateSceneObject(type);
}

void SceneObjectUpdateManager::TriggerUpdateSceneObject(UpdateType type) {
    // The loop runs over a copy, because DoUpdate() can activate objects and any registration or
    // removal this causes would invalidate iterators into the stored list.
    const std::vector<Ref<SceneObjectUpdateAction>> actions = actionsByType[type];
    for (const Ref<SceneObjectUpdateAction>& action : actions) {
        if (SceneObjectUpdateAction* live = action.get()) live->DoUpdate();
    }
}

void SceneObjectUpdateManager::AutoUnregisterSceneObjectUpdateStateWhenDestroyScene() {
    for (auto& [type, actions] : actionsByType) {
        std::erase_if(actions, [](const Ref<SceneObjectUpdateAction>& action) {
            // A dead reference is tested first, since the flag can be read only from a live
            // action. Live actions with the flag off stay registered.
            return !action || action->autoUnregisterWhenDestroyScene;
        });
    }
}

}  // namespace tunefall
