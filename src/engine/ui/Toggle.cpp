/*
 * Keeps the on/off state, its graphic, its group and its listeners in step. Clicks and submits go
 * through flip() to setIsOn(), and both public setters end in apply(), which differs between them
 * only in whether events are raised. The toggle is registered with its group only while active and
 * enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {
const bool registered = ComponentType::registerType<Toggle>();
}

void Toggle::describe(Schema<Toggle>& s) {
    s.base<Selectable>()
        .field("isOn", &Toggle::isOn_)
        .field("graphic", &Toggle::graphic_)
        .field("group", &Toggle::group_)
        .field("onValueChanged", &Toggle::onValueChangedCalls_)
        .method("setIsOn", &Toggle::setIsOn);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    if (ToggleGroup* group = group_.get()) {
        group->registerToggle(*this);
        // An authored toggle that is already on switches the other members off, without events. It
        // has to be registered first to count among the group's active toggles.
        if (isOn_) group->notifyToggleOn(*this, false);
    }
    showGraphic();
}

void Toggle::onDisable() {
    if (ToggleGroup* group = group_.get()) group->unregisterToggle(*this);
    Selectable::onDisable();
}

void Toggle::setGraphic(Graphic* graphic) {
    graphic_ = graphic;
    showGraphic();
}

void Toggle::setGroup(ToggleGroup* group) {
    // Leaving comes before group_ is replaced, while the old group can still be reached.
    if (ToggleGroup* old = group_.get(); old && isActiveAndEnabled()) old->unregisterToggle(*this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->registerToggle(*this);
        if (isOn_) group->notifyToggleOn(*this, true);
    }
}

void Toggle::setIsOn(bool on) { apply(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { apply(on, false); }

void Toggle::apply(bool on, bool notify) {
    ToggleGroup* group = group_.get();
    // The group's toggle that is on stays on unless the group allows none.
    if (!on && isOn_ && group && isActiveAndEnabled() && !group->allowSwitchOff() && group->activeToggles().size() == 1) {
        return;
    }
    // Setting the current state again ends here, without an event or a call to the group.
    if (on == isOn_) return;
    // The state must change before the group is told. If B turns on while A is on, A then sees two
    // active toggles, so the check above lets it go off. A's event runs before B's.
    isOn_ = on;
    showGraphic();
    if (on && group && isActiveAndEnabled()) group->notifyToggleOn(*this, notify);
    if (notify) onValueChanged_.invoke(isOn_);
}

void Toggle::showGraphic() const {
    if (Graphic* graphic = graphic_.get()) graphic->setEnabled(isOn_);
}

void Toggle::flip() {
    if (isActiveAndEnabled() && isInteractable()) setIsOn(!isOn_);
}

void Toggle::onPointerClick(PointerEventData& data) {
    // Runs before the checks in flip(), so the event is used even when the toggle cannot be
    // flipped.
    data.use();
    flip();
}

void Toggle::onSubmit(BaseEventData& data) {
    data.use();
    flip();
}

}  // namespace engine
