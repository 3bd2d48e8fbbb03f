#pragma once
// The shared body of the two entrance animations: an element is put into its
// hidden state when created and whenever it is disabled, and animates back to
// its resting scale and place each time it is enabled. The two variants only
// differ in which position they move (a rectangle's anchored position or a
// transform's local position).
#include "core/ShowAnimType.h"
#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"
#include "engine/tween/Tween.h"

namespace tunefall {

using namespace engine;

class EntranceAnimation : public Component {
public:
    ShowAnimType showAnimType = ShowAnimType::ZOOM_OUT;
    float timeAnim = 0.5f;
    float maxZoom = 5;
    float minZoom = 0;
    float maxWidth = 3000;
    float maxHeight = 3000;

    Vec3 restScale;
    Vec2 restPosition;

    static void describe(Schema<EntranceAnimation>& s) {
        s.field("showAnimType", &EntranceAnimation::showAnimType)
            .field("timeAnim", &EntranceAnimation::timeAnim)
            .field("maxZoom", &EntranceAnimation::maxZoom)
            .field("minZoom", &EntranceAnimation::minZoom)
            .field("maxWidth", &EntranceAnimation::maxWidth)
            .field("maxHeight", &EntranceAnimation::maxHeight);
    }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    virtual Vec2 position() const = 0;
    virtual void setPosition(Vec2 position) = 0;
    virtual Tween moveX(float x, float duration) = 0;
    virtual Tween moveY(float y, float duration) = 0;

private:
    void hide();
    void show();
};

}  // namespace tunefall
