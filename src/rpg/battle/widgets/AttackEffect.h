#pragma once
// A skill's effect on its target: made on the battle layer where the blow
// lands, it plays its sound through the role-playing sound service when it
// starts (nothing for an index beyond the list) and removes itself
// `effectLength` seconds later. What it shows is its template's (an
// animator playing frames once).
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

class AttackEffect : public engine::Component {
public:
    float effectLength = 0.5f;
    int soundEffect = -1;

    static void describe(engine::Schema<AttackEffect>& s) {
        s.field("effectLength", &AttackEffect::effectLength).field("soundEffect", &AttackEffect::soundEffect);
    }

protected:
    void onStart() override;
};

}  // namespace tunefall
