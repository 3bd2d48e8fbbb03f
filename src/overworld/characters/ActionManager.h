#pragma once
// A character's list of actions, played one after another: each action is an
// object whose component says what it does, looked for in this order:
//   a waypoint walk (NPCAutoMoveController)  walk, then go on when it ends;
//   a speaker dialog (Dialog)                show it, go on when it closes;
//   an animator                              wait for its first clip's length
//                                            at the current state's speed;
//   a scene teleport (TeleportToScene)       start it, go on at once;
//   anything else                            only shown.
// The walker is held from the start of the list until the end of its first
// action, through a hold on GameManager's per-frame gate (which holds it
// longer while a dialog or fade runs); a list cut short, its scene unloaded,
// gives its hold back.
// An animator whose state has speed 0, or that has no clip, is not waited
// for. While a dialog is on show, the confirm buttons advance it as a tap on
// it does.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
}

namespace tunefall {

class ActionManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> actions;
    bool playOnStart = false;
    bool playOnActive = false;
    bool finished = false;

    void StartAction();
    engine::Routine RunActions();
    bool IsFinishAnimation() const { return finished; }

    // Seconds an animation action waits: the first clip's length over the
    // current state's speed; 0 without a clip or at speed 0.
    static float animationWait(const engine::Animator& animator);

    static void describe(engine::Schema<ActionManager>& s) {
        s.field("actions", &ActionManager::actions)
            .field("playOnStart", &ActionManager::playOnStart)
            .field("playOnActive", &ActionManager::playOnActive)
            .method("StartAction", &ActionManager::StartAction);
    }

protected:
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

private:
    engine::Routine RunAction(engine::Ref<engine::SceneObject> action);
    void releaseHolds();

    // Holds taken by runs whose first action has not ended.
    int holds_ = 0;
};

}  // namespace tunefall
