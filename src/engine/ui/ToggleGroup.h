#pragma once
// Keeps at most one of its toggles on. allowSwitchOff lets the player turn
// the one that is on off again (leaving none on).
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    void setAllTogglesOff(bool notify = true);

    // Called by toggles.
    void registerToggle(Toggle& toggle);
    void unregisterToggle(Toggle& toggle);
    // Turns the others off after `toggle` turned on.
    void notifyToggleOn(Toggle& toggle, bool notify);

    static void describe(Schema<ToggleGroup>& s) { s.field("allowSwitchOff", &ToggleGroup::allowSwitchOff_); }

private:
    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
