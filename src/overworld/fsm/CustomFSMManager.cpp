/*
 * Every state change goes through change() and all elapsed time through tick(), both using handler
 * tables that Initialize fills through build_.
 */
#include "overworld/fsm/CustomFSMManager.h"

#include "engine/object/ComponentType.h"
#include "engine/time/Time.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<CustomFSMManager>();
}

void CustomFSMManager::buildTables() {
    enterActions.clear();
    exitActions.clear();
    updateActions.clear();
    if (build_) build_();
}

std::string CustomFSMManager::nameOf(int value) const {
    for (const StateName& entry : states_) {
        if (entry.value == value) return entry.name;
    }
    // A value without a name is shown as its number, such as "7".
    return std::to_string(value);
}

void CustomFSMManager::change(int next, const FsmArguments& arguments) {
    if (!build_) {
        engine::Log::error("CustomFSMManager :: change before Initialize on " + sceneObject().toString());
        return;
    }
    // The exit handler runs while state and currentStateTime still describe the old state; the
    // enter handler runs after both are updated. Changing to the current state runs both too.
    if (auto exit = exitActions.find(state); exit != exitActions.end()) exit->second(next, arguments);
    const int previous = state;
    currentState = nameOf(next);
    state = next;
    currentStateTime = 0;
    if (auto enter = enterActions.find(state); enter != enterActions.end()) enter->second(previous, arguments);
}

void CustomFSMManager::tick(float elapsed) {
    if (!build_) {
        engine::Log::error("CustomFSMManager :: tick before Initialize on " + sceneObject().toString());
        return;
    }
    if (!updateActions.contains(state)) buildTables();
    auto update = updateActions.find(state);
    const bool keepTime = update != updateActions.end() && update->second(elapsed);
    // If the update handler itself changes state, the time was just reset to 0, and answering
    // false adds this tick's elapsed time to the new state.
    if (!keepTime) currentStateTime += elapsed;
}

void CustomFSMManager::StateMachineUpdate(float elapsed) {
    // Ignored with autoUpdate, so a frame is not counted twice; stopUpdate has no effect on this
    // route.
    if (!autoUpdate) tick(elapsed);
}

void CustomFSMManager::onUpdate() {
    if (!stopUpdate && autoUpdate) tick(engine::Time::deltaTime());
}

}  // namespace tunefall
