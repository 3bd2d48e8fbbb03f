#pragma once
// Where a scene teleport's return puts the player in a map: the start
// position whose teleportID is the one the player left through.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

class PlayerStartPosition : public engine::Component {
public:
    std::string teleportID;

    static void describe(engine::Schema<PlayerStartPosition>& s) {
        s.field("teleportID", &PlayerStartPosition::teleportID);
    }
};

}  // namespace tunefall
