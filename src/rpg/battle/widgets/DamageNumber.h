#pragma once
// A number that floats up from a battler who was hit (or healed) and
// disappears after its lifetime. Placed with two independent jitters so
// numbers in a row do not cover each other. An optional dark copy under it
// (`shadowText`) keeps it readable over the sky and the lighter battlers.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Text.h"

namespace tunefall {

class DamageNumber : public engine::Component {
public:
    engine::Ref<engine::Text> damageText;
    engine::Ref<engine::Text> shadowText;
    float lifetime = 1;
    // Interface units a second.
    float moveSpeed = 60;
    // Interface units either way.
    float placementJitter = 12;

    void SetDamage(int amount);

    static void describe(engine::Schema<DamageNumber>& s) {
        s.field("damageText", &DamageNumber::damageText)
            .field("shadowText", &DamageNumber::shadowText)
            .field("lifetime", &DamageNumber::lifetime)
            .field("moveSpeed", &DamageNumber::moveSpeed)
            .field("placementJitter", &DamageNumber::placementJitter);
    }

protected:
    void onUpdate() override;

private:
    float age_ = 0;
};

}  // namespace tunefall
