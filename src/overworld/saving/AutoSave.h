#pragma once
// A zone that saves the game as soon as anything enters it (the party, or a
// character walking through), and once only when `deactivateAfterSave`.
#include "engine/object/Component.h"
#include "engine/object/Schema.h"
#include "engine/physics/ContactHandler2D.h"

namespace tunefall {

class AutoSave : public engine::Component, public engine::ContactHandler2D {
public:
    bool deactivateAfterSave = false;

    static void describe(engine::Schema<AutoSave>& s) {
        s.field("deactivateAfterSave", &AutoSave::deactivateAfterSave);
    }

protected:
    void onTriggerEnter2D(const engine::Contact2D& contact) override;
};

}  // namespace tunefall
