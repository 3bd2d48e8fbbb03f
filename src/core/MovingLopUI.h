#pragma once
// The interface variant of MovingLoop: sways the anchored x of its rectangle.
#include "engine/object/Component.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"

namespace tunefall {

using namespace engine;

class MovingLopUI : public Component {
public:
    float range = 3;
    float speed = 2;
    float phase = 0;
    Ref<RectTransform> rectTransform;

    static void describe(Schema<MovingLopUI>& s) {
        s.field("range", &MovingLopUI::range).field("speed", &MovingLopUI::speed);
    }

protected:
    void onEnable() override;
    void onUpdate() override;
};

}  // namespace tunefall
