#pragma once
// An animation controller asset (".controller.json"):
//   { "parameters": [ { "name": "Sing0", "type": "trigger" }, { "name": "IdleSpeed", "type": "float", "default": 1 } ] }
#include <array>
#include <memory>
#include <string>
#include <vector>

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

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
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
struct AssetTraits<AnimatorController> {
    static std::span<const std::string_view> extensions();
    static std::shared_ptr<const AnimatorController> load(const std::filesystem::path& file, std::string_view name);
};

}  // namespace engine
