#pragma once
// The registry of flag-driven scene objects: a lazy singleton that survives
// scene loads and keeps, per update type, the actions registered with it
// (each at most once). The map entry registers and evaluates every action of
// its scene, inactive objects included. The lists keep actions of scenes that
// are gone (as references that read as none); the trigger operations skip
// those, and AutoUnregister... removes them with every removable action.
#include <map>
#include <vector>

#include "core/Singleton.h"
#include "overworld/flags/SceneObjectUpdateAction.h"
#include "overworld/flags/UpdateType.h"

namespace tunefall {

class SceneObjectUpdateManager : public Singleton<SceneObjectUpdateManager> {
public:
    std::map<UpdateType, std::vector<Ref<SceneObjectUpdateAction>>> actionsByType;

    const std::vector<Ref<SceneObjectUpdateAction>>& GetActions(UpdateType type);
    void RegisterSceneObjectUpdateState(UpdateType type, SceneObjectUpdateAction& action);
    void UnregisterSceneObjectUpdateState(UpdateType type, SceneObjectUpdateAction& action);
    void AutoRegisterSceneObjectUpdateStateWhenLoadedScene();
    void TriggerUpdateAllSceneObject();
    void TriggerUpdateSceneObject(UpdateType type);
    void AutoUnregisterSceneObjectUpdateStateWhenDestroyScene();

protected:
    void Init() override;
};

}  // namespace tunefall
