#pragma once
// A save crystal: confirm inside its area opens the save menu, when the
// walker may move and no menu is open. It is armed again once the menu has
// closed while the player is still inside.
#include "engine/object/Component.h"
#include "engine/object/Schema.h"
#include "engine/physics/ContactHandler2D.h"

namespace tunefall {

class SavePoint : public engine::Component, public engine::ContactHandler2D {
public:
    bool canOpen = false;
    bool playerInside = false;

    static void describe(engine::Schema<SavePoint>& s) {
        s.field("canOpen", &SavePoint::canOpen).field("playerInside", &SavePoint::playerInside);
    }

protected:
    void onUpdate() override;
    void onTriggerEnter2D(const engine::Contact2D& contact) override;
    void onTriggerExit2D(const engine::Contact2D& contact) override;
};

}  // namespace tunefall
