#pragma once
// An on-screen button that holds a named input button while a finger is on
// it, so game code reads it like a key (Input::getButton).
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Schema.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class VirtualButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    const std::string& buttonName() const { return buttonName_; }
    void setButtonName(std::string name) { buttonName_ = std::move(name); }

    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;

    static void describe(Schema<VirtualButton>& s) { s.field("buttonName", &VirtualButton::buttonName_); }

protected:
    // A button that goes away must not stay held.
    void onDisable() override;

private:
    std::string buttonName_ = "Fire1";
    int fingersDown_ = 0;
};

}  // namespace engine
