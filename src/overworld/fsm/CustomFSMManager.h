#pragma once
// A finite-state machine over the values of an enumeration (named through
// EnumNames), whose handlers are found by name on an owner component of the
// same object (HandlerRegistry):
//   "StateMachineEnter_<state>"  void(State previous, const FsmArguments&)
//   "StateMachineExit_<state>"   void(State next, const FsmArguments&)
//   "StateMachineUpdate_<state>" bool(float elapsed): true keeps the state
//                                time unchanged for that tick
// A missing handler is a no-op (an update answering false); one declared
// with another signature is a no-op too, after an error line. Initialize
// records the first state without entering it. The machine ticks by itself
// every frame with autoUpdate (unless stopped), else on StateMachineUpdate.
// Before Initialize there is nothing to change or tick: both log an error.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"
#include "overworld/fsm/HandlerRegistry.h"

namespace tunefall {

using FsmArguments = std::map<std::string, std::any>;

class CustomFSMManager : public engine::Component {
public:
    using EnterHandler = std::function<void(int, const FsmArguments&)>;
    using UpdateHandler = std::function<bool(float)>;

    std::string fsmName;
    std::string currentState;  // the name of the state last entered
    int state = 0;
    float currentStateTime = 0;
    bool autoUpdate = false;
    bool stopUpdate = false;
    std::string stateTypeName;
    std::string ownerTypeName;
    std::map<int, EnterHandler> enterActions;
    std::map<int, EnterHandler> exitActions;
    std::map<int, UpdateHandler> updateActions;

    template <class State, class Owner>
    void Initialize(bool automatic);

    template <class State>
    void StateMachineChange(State next, const FsmArguments& arguments = {}) {
        change(static_cast<int>(next), arguments);
    }
    void StateMachineUpdate(float elapsed);
    void SetStopUpdate(bool stop) { stopUpdate = stop; }

    static bool Noop(float) { return false; }
    static void Noop(int, const FsmArguments&) {}

    static void describe(engine::Schema<CustomFSMManager>& s) {
        s.field("autoUpdate", &CustomFSMManager::autoUpdate).field("stopUpdate", &CustomFSMManager::stopUpdate);
    }

protected:
    void onUpdate() override;

private:
    struct StateName {
        int value;
        std::string name;
    };

    template <class Handler, class... Args>
    Handler handlerOf(engine::Component* owner, std::type_index ownerType, const std::string& name, Handler noop);
    void change(int next, const FsmArguments& arguments);
    void tick(float elapsed);
    void buildTables();
    std::string nameOf(int value) const;

    std::vector<StateName> states_;
    std::function<void()> build_;  // fills the tables for the initialised types
};

template <class Handler, class... Args>
Handler CustomFSMManager::handlerOf(engine::Component* owner, std::type_index ownerType, const std::string& name,
                                    Handler noop) {
    if (!owner) return noop;
    std::string failure;
    using Result = typename Handler::result_type;
    auto found = HandlerRegistry::find<Result, Args...>(*owner, ownerType, name, failure);
    if (found) return Handler(*found);
    if (!failure.empty())
        engine::Log::error("CustomFSMManager::CreateDelegate method not compatible " + name + " " + failure);
    return noop;
}

template <class State, class Owner>
void CustomFSMManager::Initialize(bool automatic) {
    const std::string ownerName = HandlerRegistry::readableName(typeid(Owner));
    fsmName = engine::ComponentType::of<Owner>().name() + "FSM";
    ownerTypeName = ownerName;
    stateTypeName = HandlerRegistry::readableName(typeid(State));
    autoUpdate = automatic;
    states_.clear();
    for (const auto& [name, value] : engine::EnumNames<State>::values)
        states_.push_back({static_cast<int>(value), std::string(name)});
    currentState = states_.empty() ? std::string() : states_.front().name;
    state = 0;
    build_ = [this] {
        Owner* owner = getComponent<Owner>();
        for (const StateName& entry : states_) {
            auto enter = handlerOf<std::function<void(State, const FsmArguments&)>, State, const FsmArguments&>(
                owner, typeid(Owner), "StateMachineEnter_" + entry.name, {});
            auto exit = handlerOf<std::function<void(State, const FsmArguments&)>, State, const FsmArguments&>(
                owner, typeid(Owner), "StateMachineExit_" + entry.name, {});
            auto update = handlerOf<UpdateHandler, float>(owner, typeid(Owner), "StateMachineUpdate_" + entry.name,
                                                          UpdateHandler(static_cast<bool (*)(float)>(&Noop)));
            enterActions[entry.value] = [enter](int other, const FsmArguments& arguments) {
                if (enter) enter(static_cast<State>(other), arguments);
            };
            exitActions[entry.value] = [exit](int other, const FsmArguments& arguments) {
                if (exit) exit(static_cast<State>(other), arguments);
            };
            updateActions[entry.value] = update;
        }
    };
    buildTables();
}

}  // namespace tunefall
