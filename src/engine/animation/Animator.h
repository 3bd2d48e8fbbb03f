#pragma once
// Animation state machines. The parameters (triggers, bools, ints, floats)
// come from the controller asset; values are set by exact name.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace engine {

class Animator : public Component {
public:
    const std::vector<AnimatorParameter>& parameters() const;
    bool hasParameter(std::string_view name) const;

    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    void setController(std::shared_ptr<const AnimatorController> controller) { controller_ = std::move(controller); }

    static void describe(Schema<Animator>& s) { s.field("controller", &Animator::controller_); }

private:
    const AnimatorParameter* find(std::string_view name, AnimatorParameterType type) const;
    void warnMissing(std::string_view name) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, float, std::less<>> values_;
};

}  // namespace engine
