#include "engine/animation/Animator.h"

#include "engine/log/Log.h"

namespace engine {

const std::vector<AnimatorParameter>& Animator::parameters() const {
    static const std::vector<AnimatorParameter> none;
    return controller_ ? controller_->parameters : none;
}

bool Animator::hasParameter(std::string_view name) const {
    for (const auto& parameter : parameters()) {
        if (parameter.name == name) return true;
    }
    return false;
}

const AnimatorParameter* Animator::find(std::string_view name, AnimatorParameterType type) const {
    for (const auto& parameter : parameters()) {
        if (parameter.name == name && parameter.type == type) return &parameter;
    }
    warnMissing(name);
    return nullptr;
}

void Animator::warnMissing(std::string_view name) const {
    Log::warning("Animator on " + sceneObject().name() + " has no parameter '" + std::string(name) + "'");
}

void Animator::setTrigger(std::string_view name) {
    if (find(name, AnimatorParameterType::Trigger)) values_[std::string(name)] = 1;
}

void Animator::resetTrigger(std::string_view name) {
    if (find(name, AnimatorParameterType::Trigger)) values_[std::string(name)] = 0;
}

bool Animator::isTriggerSet(std::string_view name) const {
    auto it = values_.find(name);
    return it != values_.end() && it->second != 0;
}

void Animator::setBool(std::string_view name, bool value) {
    if (find(name, AnimatorParameterType::Bool)) values_[std::string(name)] = value ? 1.0f : 0.0f;
}

bool Animator::getBool(std::string_view name) const { return getFloat(name) != 0; }

void Animator::setInteger(std::string_view name, int value) {
    if (find(name, AnimatorParameterType::Int)) values_[std::string(name)] = static_cast<float>(value);
}

int Animator::getInteger(std::string_view name) const { return static_cast<int>(getFloat(name)); }

void Animator::setFloat(std::string_view name, float value) {
    if (find(name, AnimatorParameterType::Float)) values_[std::string(name)] = value;
}

float Animator::getFloat(std::string_view name) const {
    if (auto it = values_.find(name); it != values_.end()) return it->second;
    for (const auto& parameter : parameters()) {
        if (parameter.name == name) return parameter.defaultValue;
    }
    return 0;
}

}  // namespace engine
