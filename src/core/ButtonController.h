#pragma once
// Gives the button on its object the interface click sound ("clickText").
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Button.h"

namespace tunefall {

using namespace engine;

class ButtonController : public Component {
public:
    static constexpr const char* kClickSound = "clickText";
    Ref<Button> button;

    static void describe(Schema<ButtonController>&) {}

protected:
    void onStart() override;
};

}  // namespace tunefall
