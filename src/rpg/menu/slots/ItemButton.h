#pragma once
// One slot of a list over a bag or a stock (the game menu's item and
// equipment windows, the shop's three lists, the battle's item list). The
// same button serves them all: pressing it asks whichever list is showing
// what the press means (see SlotLists.h).
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tunefall {

class ItemButton : public engine::Component {
public:
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Text> amountText;
    int buttonValue = 0;

    void Press();
    void SetLabel(const std::string& label) const;
    engine::Button* button() const;

    static void describe(engine::Schema<ItemButton>& s) {
        s.field("buttonImage", &ItemButton::buttonImage)
            .field("amountText", &ItemButton::amountText)
            .field("buttonValue", &ItemButton::buttonValue)
            .method("Press", &ItemButton::Press);
    }
};

}  // namespace tunefall
