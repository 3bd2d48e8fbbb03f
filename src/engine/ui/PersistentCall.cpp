/*
 * Resolves a listener's method by name at the time of each call and invokes it with the authored
 * argument or the event's value. Failures are logged and do not reach the raising event.
 */
#include "engine/ui/PersistentCall.h"

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"

namespace engine {
namespace {

struct Found {
    Component* component = nullptr;
    const ComponentType::Method* method = nullptr;
};

Found findMethod(Component& target, const std::string& name) {
    if (const auto* method = target.type().method(name)) return {&target, method};
    // The first live component with a method of that name wins, in component order.
    for (const auto& component : target.sceneObject().components()) {
        if (component->isDestroyed()) continue;
        if (const auto* method = component->type().method(name)) return {component.get(), method};
    }
    return {};
}

bool call(const Found& found, const MethodArgument& argument) {
    // The exact type is tried first, so 2 reaches an int parameter as an int and a float parameter
    // as 2.0.
    if (found.method->invoke(*found.component, argument)) return true;
    // Authored whole numbers also fit float parameters.
    if (const int* whole = std::get_if<int>(&argument)) return found.method->invoke(*found.component, float(*whole));
    return false;
}

}  // namespace

void PersistentCall::invoke(const MethodArgument& eventValue) const {
    Component* component = target.get();
    if (!component) {
        Log::error("Listener '" + method + "' has no target; not called");
        return;
    }
    const Found found = findMethod(*component, method);
    if (!found.method) {
        Log::error("No method '" + method + "' on " + component->sceneObject().toString());
        return;
    }
    const bool authored = !std::holds_alternative<std::monostate>(argument);
    // Only an event value falls back to a call without argument, which lets a value event drive a
    // parameterless method. An authored argument that does not fit is an error.
    if (!call(found, authored ? argument : eventValue) && !(!authored && call(found, std::monostate{}))) {
        Log::error("Method '" + method + "' on " + component->sceneObject().toString() + " does not take that argument");
    }
}

}  // namespace engine
