#pragma once
// An area exit: when the player walks in, the screen fades to black and,
// transitionTime seconds later, the map `scene` loads; there the entrance
// (TeleportFrom) of the same name receives the player. An exit whose scene
// does not exist says so in the log and opens the way again (fade lifted,
// walker free) instead of leaving the player in the dark.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/physics/ContactHandler2D.h"
#include "overworld/teleports/TeleportFrom.h"

namespace tunefall {

class TeleportTo : public engine::Component, public engine::ContactHandler2D {
public:
    std::string scene;
    std::string teleportName;
    engine::Ref<TeleportFrom> entry;
    float transitionTime = 1;
    bool loading = false;

    void onTriggerEnter2D(const engine::Contact2D& contact) override;

    static void describe(engine::Schema<TeleportTo>& s) {
        s.field("scene", &TeleportTo::scene)
            .field("teleportName", &TeleportTo::teleportName)
            .field("entry", &TeleportTo::entry)
            .field("transitionTime", &TeleportTo::transitionTime);
    }

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace tunefall
