#pragma once
// Entrance animation of an interface element: moves its anchored position.
#include "core/EntranceAnimation.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"

namespace tunefall {

class ShowAnimation : public EntranceAnimation {
public:
    Ref<RectTransform> target;

    static void describe(Schema<ShowAnimation>& s) { s.base<EntranceAnimation>(); }

protected:
    void onCreate() override;
    Vec2 position() const override;
    void setPosition(Vec2 position) override;
    Tween moveX(float x, float duration) override;
    Tween moveY(float y, float duration) override;
};

}  // namespace tunefall
