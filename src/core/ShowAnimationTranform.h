#pragma once
// Entrance animation of a world object: moves its local position.
#include "core/EntranceAnimation.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace tunefall {

class ShowAnimationTranform : public EntranceAnimation {
public:
    Ref<Transform> target;

    static void describe(Schema<ShowAnimationTranform>& s) { s.base<EntranceAnimation>(); }

protected:
    void onCreate() override;
    Vec2 position() const override;
    void setPosition(Vec2 position) override;
    Tween moveX(float x, float duration) override;
    Tween moveY(float y, float duration) override;
};

}  // namespace tunefall
