#pragma once
// Base of the components that other parts of the game fire by calling
// Trigger(); the base itself does nothing.
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

class DoTrigger : public engine::Component {
public:
    virtual void Trigger() {}

    static void describe(engine::Schema<DoTrigger>& s) { s.method("Trigger", &DoTrigger::Trigger); }
};

}  // namespace tunefall
