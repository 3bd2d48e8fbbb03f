#pragma once
// An animation controller asset (".controller.json"):
//   { "parameters": [ { "name": "Sing0", "type": "trigger" },
//                     { "name": "IdleSpeed", "type": "float", "default": 1 } ],
//     "layers": [ { "name": "Base", "defaultState": "Idle",
//       "states": [ { "name": "Idle", "clip": "Singer/idle", "speed": 1, "speedParameter": "IdleSpeed",
//                     "transitions": [ { "to": "Sing", "conditions": [ { "parameter": "Sing0", "mode": "if" } ],
//                                        "hasExitTime": false, "exitTime": 1, "duration": 0.1,
//                                        "canTransitionToSelf": false } ] } ],
//       "anyStateTransitions": [ ... ] } ] }
// Once loaded, every name in the layers is resolved to an index: each
// transition's target state, each condition's parameter (of a type its mode
// accepts) and each speed parameter (a float). A file with any error logs
// each one with its JSON path and keeps no layers, so it plays nothing; its
// parameters are kept when they read cleanly, so game code setting them
// keeps working.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/object/Schema.h"
#include "engine/resources/Resources.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultValue = 0;
    static void describe(Schema<AnimatorParameter>& s);
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
    int parameterIndex = -1;

    bool holds(float value) const;
    static void describe(Schema<AnimatorCondition>& s);
};

struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state
    float duration = 0;  // seconds
    bool canTransitionToSelf = false;  // any-state transitions only
    int target = -1;

    static void describe(Schema<AnimatorTransition>& s);
};

struct AnimatorState {
    // A state without a clip still runs its clock, for exit times.
    static constexpr float kLengthWithoutClip = 1;

    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    std::string speedParameter;  // a float parameter multiplying the speed
    std::vector<AnimatorTransition> transitions;
    int speedParameterIndex = -1;

    float length() const { return clip ? clip->length : kLengthWithoutClip; }
    bool loop() const { return clip && clip->loop; }
    static void describe(Schema<AnimatorState>& s);
};

struct AnimatorLayer {
    std::string name;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    int defaultIndex = -1;

    // -1 when there is no such state.
    int stateIndex(std::string_view name) const;
    static void describe(Schema<AnimatorLayer>& s);
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // -1 when there is no such parameter.
    int parameterIndex(std::string_view name) const;
    static void describe(Schema<AnimatorController>& s);
};

template <>
struct EnumNames<AnimatorParameterType> {
    static constexpr std::array<std::pair<std::string_view, AnimatorParameterType>, 4> values{
        {{"trigger", AnimatorParameterType::Trigger},
         {"bool", AnimatorParameterType::Bool},
         {"int", AnimatorParameterType::Int},
         {"float", AnimatorParameterType::Float}}};
};

template <>
struct EnumNames<ConditionMode> {
    static constexpr std::array<std::pair<std::string_view, ConditionMode>, 6> values{
        {{"if", ConditionMode::If},
         {"ifNot", ConditionMode::IfNot},
         {"greater", ConditionMode::Greater},
         {"less", ConditionMode::Less},
         {"equals", ConditionMode::Equals},
         {"notEqual", ConditionMode::NotEqual}}};
};

template <>
struct AssetTraits<AnimatorController> {
    static std::span<const std::string_view> extensions();
    static std::shared_ptr<const AnimatorController> load(const std::filesystem::path& file, std::string_view name);
};

}  // namespace engine
