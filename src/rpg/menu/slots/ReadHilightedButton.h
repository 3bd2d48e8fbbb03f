#pragma once
// The highlight reader of a slot button: when keys or pad move the
// selection onto the slot, the list that is showing fills its detail panel
// from it (see SlotLists.h).
#include "engine/object/Component.h"
#include "engine/object/Schema.h"
#include "engine/ui/EventHandlers.h"

namespace tunefall {

class ReadHilightedButton : public engine::Component, public engine::ISelectHandler {
public:
    static constexpr const char* kSelectedLine = "<color=red>Event:</color> Completed selection.";

    int buttonValue = 0;

    void onSelect(engine::BaseEventData& data) override;

    static void describe(engine::Schema<ReadHilightedButton>& s) {
        s.field("buttonValue", &ReadHilightedButton::buttonValue);
    }
};

}  // namespace tunefall
