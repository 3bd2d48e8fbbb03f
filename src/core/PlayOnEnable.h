#pragma once
// Each time its object is shown: plays the object's particle system, if any,
// and the named sound effect, if one is set.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

using namespace engine;

class PlayOnEnable : public Component {
public:
    std::string soundFx;

    static void describe(Schema<PlayOnEnable>& s) { s.field("soundFx", &PlayOnEnable::soundFx); }

protected:
    void onEnable() override;
};

}  // namespace tunefall
