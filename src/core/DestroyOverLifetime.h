#pragma once
// Removes its object `lifetime` seconds after the object's first frame.
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

using namespace engine;

class DestroyOverLifetime : public Component {
public:
    float lifetime = 0;

    static void describe(Schema<DestroyOverLifetime>& s) { s.field("lifetime", &DestroyOverLifetime::lifetime); }

protected:
    // Asked every frame; the engine keeps the earliest request.
    void onUpdate() override;
};

}  // namespace tunefall
