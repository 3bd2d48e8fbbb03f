#pragma once
// An on/off control: a click or submit flips it (if interactable), its
// graphic is shown only while on, and onValueChanged(isOn) follows every
// change. In a ToggleGroup at most one member is on, and the one that is on
// cannot be switched off by the player unless the group allows it.
#include <vector>

#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Toggle() : onValueChanged_(&onValueChangedCalls_) {}

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* graphic);
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);
    UIEvent<bool>& onValueChanged() { return onValueChanged_; }

    void onPointerClick(PointerEventData& data) override;
    void onSubmit(BaseEventData& data) override;

    static void describe(Schema<Toggle>& s);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void flip();
    void apply(bool on, bool notify);
    void showGraphic() const;

    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
    std::vector<PersistentCall> onValueChangedCalls_;
    UIEvent<bool> onValueChanged_;
};

}  // namespace engine
