#pragma once
// An on-screen stick: dragging from its centre sets two named axes (-1..1,
// full at `radius` interface units), and letting go sets them back to 0. An
// optional knob child follows the finger.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class VirtualJoystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    Vec2 value() const { return value_; }

    void onPointerDown(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;

    static void describe(Schema<VirtualJoystick>& s) {
        s.field("horizontalAxis", &VirtualJoystick::horizontalAxis_)
            .field("verticalAxis", &VirtualJoystick::verticalAxis_)
            .field("radius", &VirtualJoystick::radius_)
            .field("knob", &VirtualJoystick::knob_);
    }

protected:
    void onDisable() override;

private:
    void follow(Vec2 screenPosition);
    void set(Vec2 value);

    std::string horizontalAxis_ = "Horizontal";
    std::string verticalAxis_ = "Vertical";
    float radius_ = 100;
    Ref<RectTransform> knob_;
    Vec2 value_;
};

}  // namespace engine
