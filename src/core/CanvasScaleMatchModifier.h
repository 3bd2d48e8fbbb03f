#pragma once
// Chooses whether the canvas scaler on this object matches the screen's
// width or its height: phones taller than the 9:16 reference keep the width,
// wider ones (tablets, landscape) keep the height. It decides when created
// and again whenever the screen's size changes (a window resized, a phone
// turned), so a running game scales exactly as a start at that size.
#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/CanvasScaler.h"

namespace tunefall {

using namespace engine;

class CanvasScaleMatchModifier : public Component {
public:
    static constexpr float kReferenceHeight = 1137.7778f;

    Vec2 referenceSize{640, kReferenceHeight};
    float lastWidth = 0;
    float lastHeight = 0;
    Ref<CanvasScaler> scaler;

    static Vec2 GetScreenSize();
    void ApplyMatch();

    static void describe(Schema<CanvasScaleMatchModifier>& s) {
        s.field("referenceSize", &CanvasScaleMatchModifier::referenceSize);
    }

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
};

}  // namespace tunefall
