/*
 * Holds plain pointers to the registered toggles and switches members off through their own
 * setters, so each updates its graphic and, if asked, its listeners. No separate record of the
 * selected toggle exists; queries read isOn() from the members.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {
namespace {
const bool registered = ComponentType::registerType<ToggleGroup>();
}

void ToggleGroup::registerToggle(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::unregisterToggle(Toggle& toggle) { std::erase(toggles_, &toggle); }

bool ToggleGroup::anyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : toggles_) {
        if (toggle->isOn()) on.push_back(toggle);
    }
    return on;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff_;
    // Without this, the last toggle still on would refuse to go off in Toggle::apply().
    allowSwitchOff_ = true;
    for (Toggle* toggle : std::vector<Toggle*>(toggles_)) {
        if (notify) toggle->setIsOn(false);
        else toggle->setIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::notifyToggleOn(Toggle& on, bool notify) {
    // Iterates over a copy, because listeners run by setIsOn() may register or unregister toggles
    // and invalidate iterators into toggles_.
    for (Toggle* toggle : std::vector<Toggle*>(toggles_)) {
        if (toggle == &on || !toggle->isOn()) continue;
        if (notify) toggle->setIsOn(false);
        else toggle->setIsOnWithoutNotify(false);
    }
}

}  // namespace engine
