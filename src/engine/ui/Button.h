#pragma once
// A pressable control: a click (up over the same button that got the down)
// or a submit while it is selected invokes onClick, if it is interactable.
#include <vector>

#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Button() : onClick_(&onClickCalls_) {}

    UIEvent<>& onClick() { return onClick_; }
    // What a click does: invokes onClick when active and interactable.
    void press();

    void onPointerClick(PointerEventData& data) override;
    void onSubmit(BaseEventData& data) override;

    static void describe(Schema<Button>& s) {
        s.base<Selectable>().field("onClick", &Button::onClickCalls_).method("press", &Button::press);
    }

private:
    std::vector<PersistentCall> onClickCalls_;
    UIEvent<> onClick_;
};

}  // namespace engine
