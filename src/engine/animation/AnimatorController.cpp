/*
 * Loads a controller from JSON, checks it and replaces names by indexes, so that playing it needs
 * no name lookups. load fills the structs through their describe functions, then checkParameters
 * and Resolver go over the result. Mistakes are gathered in a ReadContext instead of ending the
 * load, so one run reports as many as it can; only at the end do they decide what is kept.
 * Parameters must be in place before the layers are resolved, since conditions and speed
 * parameters point into them.
 */
#include "engine/animation/AnimatorController.h"

#include <set>

#include "engine/log/Log.h"
#include "engine/scene/PrefetchedDocuments.h"

namespace engine {
namespace {

// Triggers can be tested by If alone, bools by If and IfNot, floats by Greater and Less, and ints
// by the four comparing modes.
bool modeAccepts(ConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case ConditionMode::If: return type == AnimatorParameterType::Trigger || type == AnimatorParameterType::Bool;
        case ConditionMode::IfNot: return type == AnimatorParameterType::Bool;
        case ConditionMode::Greater:
        case ConditionMode::Less: return type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
        case ConditionMode::Equals:
        case ConditionMode::NotEqual: return type == AnimatorParameterType::Int;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

// Looks the type up in the table of JSON names, so messages use the word as it is written in the
// file.
std::string_view typeName(AnimatorParameterType type) {
    for (const auto& [name, value] : EnumNames<AnimatorParameterType>::values) {
        if (value == type) return name;
    }
    return "?";
}

std::string_view modeName(ConditionMode mode) {
    for (const auto& [name, value] : EnumNames<ConditionMode>::values) {
        if (value == mode) return name;
    }
    return "?";
}

void checkParameters(const std::vector<AnimatorParameter>& parameters, ReadContext& context) {
    std::set<std::string, std::less<>> seen;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        auto scope = context.at(i);
        if (parameters[i].name.empty()) context.error("a parameter needs a name");
        // parameterIndex returns the first match, so a second parameter of the same name could
        // never be reached. A second unnamed one gets both messages.
        if (!seen.insert(parameters[i].name).second) context.error("duplicate parameter '" + parameters[i].name + "'");
    }
}

// Fills in the index fields of the layers. It holds references only, so the controller and the
// context must outlive it. A name that cannot be resolved is reported and leaves -1, and the walk
// goes on.
class Resolver {
public:
    Resolver(const AnimatorController& controller, ReadContext& context)
        : controller_(controller), context_(context) {}

    void layer(AnimatorLayer& layer) {
        std::set<std::string, std::less<>> names;
        {
            // The braces end this scope before "defaultState" is opened; otherwise that error's
            // path would lie inside "states".
            auto scope = context_.at("states");
            for (std::size_t i = 0; i < layer.states.size(); ++i) {
                auto stateScope = context_.at(i);
                if (!names.insert(layer.states[i].name).second) {
                    context_.error("duplicate state '" + layer.states[i].name + "'");
                }
            }
        }
        if (layer.defaultState.empty()) {
            // -1 here means a layer without states, which is no error.
            layer.defaultIndex = layer.states.empty() ? -1 : 0;
        } else {
            layer.defaultIndex = layer.stateIndex(layer.defaultState);
            auto scope = context_.at("defaultState");
            if (layer.defaultIndex < 0) context_.error("unknown state '" + layer.defaultState + "'");
        }
        {
            // Every state of the layer has been read by now, so a transition may name a state that
            // stands later in the list, or its own.
            auto scope = context_.at("states");
            for (std::size_t i = 0; i < layer.states.size(); ++i) {
                auto stateScope = context_.at(i);
                state(layer, layer.states[i]);
            }
        }
        auto scope = context_.at("anyStateTransitions");
        transitions(layer, layer.anyStateTransitions);
    }

private:
    void state(const AnimatorLayer& layer, AnimatorState& state) {
        // Without a speed parameter the index stays -1.
        if (!state.speedParameter.empty()) {
            auto scope = context_.at("speedParameter");
            state.speedParameterIndex = parameter(state.speedParameter);
            // An unknown name was already reported by parameter; the test avoids a second message
            // and an index of -1 into the list.
            if (state.speedParameterIndex >= 0 &&
                controller_.parameters[static_cast<std::size_t>(state.speedParameterIndex)].type !=
                    AnimatorParameterType::Float) {
                context_.error("speed parameter '" + state.speedParameter + "' is not a float");
            }
        }
        auto scope = context_.at("transitions");
        transitions(layer, state.transitions);
    }

    void transitions(const AnimatorLayer& layer, std::vector<AnimatorTransition>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto scope = context_.at(i);
            transition(layer, list[i]);
        }
    }

    void transition(const AnimatorLayer& layer, AnimatorTransition& transition) {
        {
            // Closed before the checks below, so that their errors carry the path of the
            // transition and not of its "to" field.
            auto scope = context_.at("to");
            transition.target = layer.stateIndex(transition.to);
            if (transition.target < 0) context_.error("unknown state '" + transition.to + "'");
        }
        // With neither, nothing would say when the transition is due.
        if (transition.conditions.empty() && !transition.hasExitTime) {
            context_.error("a transition needs conditions or an exit time");
        }
        // Zero is allowed, and is the default.
        if (transition.duration < 0) context_.error("a transition cannot last less than no time");
        auto scope = context_.at("conditions");
        for (std::size_t i = 0; i < transition.conditions.size(); ++i) {
            auto conditionScope = context_.at(i);
            condition(transition.conditions[i]);
        }
    }

    void condition(AnimatorCondition& condition) {
        auto scope = context_.at("parameter");
        condition.parameterIndex = parameter(condition.parameter);
        // Already reported, and there is no type to check the mode against.
        if (condition.parameterIndex < 0) return;
        const auto type = controller_.parameters[static_cast<std::size_t>(condition.parameterIndex)].type;
        // Mode Greater on the trigger "Sing0" gives: mode 'greater' cannot test trigger parameter
        // 'Sing0'. The error is filed under the condition's "parameter" field.
        if (!modeAccepts(condition.mode, type)) {
            context_.error("mode '" + std::string(modeName(condition.mode)) + "' cannot test " +
                           std::string(typeName(type)) + " parameter '" + condition.parameter + "'");
        }
    }

    // The error lands under whatever scope the caller has open, so callers open the field's scope
    // first.
    int parameter(const std::string& name) {
        const int index = controller_.parameterIndex(name);
        if (index < 0) context_.error("unknown parameter '" + name + "'");
        return index;
    }

    const AnimatorController& controller_;
    ReadContext& context_;
};

void logAll(const ReadContext& context) {
    for (const auto& error : context.errors()) Log::error(error);
}

}  // namespace

// The JSON key is "default", a C++ keyword, hence the different member name.
void AnimatorParameter::describe(Schema<AnimatorParameter>& s) {
    s.field("name", &AnimatorParameter::name)
        .field("type", &AnimatorParameter::type)
        .field("default", &AnimatorParameter::defaultValue);
}

// Takes any parameter's value as a float; a trigger or bool counts as set when it is not zero.
// Greater and Less are strict: with threshold 2, a value of 2 satisfies neither, while 3 satisfies
// Greater. Equals compares exactly, which suits the ints that modeAccepts limits it to.
bool AnimatorCondition::holds(float value) const {
    switch (mode) {
        case ConditionMode::If: return value != 0;
        case ConditionMode::IfNot: return value == 0;
        case ConditionMode::Greater: return value > threshold;
        case ConditionMode::Less: return value < threshold;
        case ConditionMode::Equals: return value == threshold;
        case ConditionMode::NotEqual: return value != threshold;
    }
    return false;
}

// parameterIndex is left out because it is worked out by Resolver, not authored; the same goes for
// the index fields of transitions, states and layers.
void AnimatorCondition::describe(Schema<AnimatorCondition>& s) {
    s.field("parameter", &AnimatorCondition::parameter)
        .field("mode", &AnimatorCondition::mode)
        .field("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::describe(Schema<AnimatorTransition>& s) {
    s.field("to", &AnimatorTransition::to)
        .field("conditions", &AnimatorTransition::conditions)
        .field("hasExitTime", &AnimatorTransition::hasExitTime)
        .field("exitTime", &AnimatorTransition::exitTime)
        .field("duration", &AnimatorTransition::duration)
        .field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
}

void AnimatorState::describe(Schema<AnimatorState>& s) {
    s.field("name", &AnimatorState::name)
        .field("clip", &AnimatorState::clip)
        .field("speed", &AnimatorState::speed)
        .field("speedParameter", &AnimatorState::speedParameter)
        .field("transitions", &AnimatorState::transitions);
}

// Exact match, first one wins. Resolver rejects duplicate names, so in a controller that keeps its
// layers the first match is the only one.
int AnimatorLayer::stateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void AnimatorLayer::describe(Schema<AnimatorLayer>& s) {
    s.field("name", &AnimatorLayer::name)
        .field("defaultState", &AnimatorLayer::defaultState)
        .field("states", &AnimatorLayer::states)
        .field("anyStateTransitions", &AnimatorLayer::anyStateTransitions);
}

// The index is the position in the authored list: with "Sing0" and "IdleSpeed" in that order,
// "IdleSpeed" gives 1.
int AnimatorController::parameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void AnimatorController::describe(Schema<AnimatorController>& s) {
    s.field("parameters", &AnimatorController::parameters).field("layers", &AnimatorController::layers);
}

std::span<const std::string_view> AssetTraits<AnimatorController>::extensions() {
    // Static, because the returned span only points at the array and must not outlive it.
    static constexpr std::array<std::string_view, 1> kExtensions{".controller.json"};
    return kExtensions;
}

// Parameters and layers are read with separate contexts so that a mistake in
// the layers does not cost the parameters game code sets.
std::shared_ptr<const AnimatorController> AssetTraits<AnimatorController>::load(const std::filesystem::path& file,
                                                                                std::string_view /*name*/) {
    // Returned on every path, so a failed load yields an empty controller and not a null pointer.
    auto controller = std::make_shared<AnimatorController>();
    auto document = readAssetDocument(file);
    if (!document) {
        Log::error(document.error() + "; the controller plays nothing");
        return controller;
    }
    const Json& json = document.value();
    ReadContext parameters(file.filename().string());
    ReadContext layers(file.filename().string());
    if (!json.is_object()) {
        layers.error("expected an object, got " + jsonTypeName(json));
    } else {
        // The top level is walked by hand because its two members report to different contexts. An
        // unknown key counts against the layers: a misspelt "layers" costs the layers but leaves
        // the parameters usable.
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (it.key() != "parameters" && it.key() != "layers") {
                auto scope = layers.at(it.key());
                layers.error("unknown field '" + it.key() + "'");
            }
        }
        // Must come before the layers, whose names are looked up in this list. Leaving out either
        // member is no error.
        if (json.contains("parameters")) {
            auto scope = parameters.at("parameters");
            fields::read(json["parameters"], controller->parameters, parameters);
            checkParameters(controller->parameters, parameters);
        }
        if (json.contains("layers")) {
            auto scope = layers.at("layers");
            fields::read(json["layers"], controller->layers, layers);
            // Runs even if reading the layers reported errors, so wrong names show up in the same
            // log as wrong fields.
            Resolver resolver(*controller, layers);
            for (std::size_t i = 0; i < controller->layers.size(); ++i) {
                auto layerScope = layers.at(i);
                resolver.layer(controller->layers[i]);
            }
        }
    }
    logAll(parameters);
    logAll(layers);
    // Layers hold indexes into the parameters, so they cannot stay once the parameters are
    // cleared. A duplicate parameter therefore empties both lists, while an unknown target state
    // empties only the layers.
    if (parameters.failed()) controller->parameters.clear();
    if (parameters.failed() || layers.failed()) {
        controller->layers.clear();
        Log::error(file.filename().string() + ": the controller has errors and plays nothing");
    }
    return controller;
}

}  // namespace engine
