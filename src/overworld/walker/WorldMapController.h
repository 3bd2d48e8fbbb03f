#pragma once
// The entry of an overworld map scene. When the map first runs it evaluates
// the scene's flag-driven objects, puts the player where they belong (the
// start position of the scene teleport they came back through, else the
// position stored for this map), records this map as the player's current
// one, and opens the map to the player: the persistent role-playing layer is
// shown, the black fade lifted and the area-transition gate cleared, so a map
// reached by an exit without a matching entrance never leaves the walker
// and the menu dead.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "overworld/walker/PlayerController.h"
#include "overworld/walker/PlayerStartPosition.h"

namespace tunefall {

class WorldMapController : public engine::Component {
public:
    std::vector<engine::Ref<PlayerStartPosition>> startPositions;
    engine::Ref<PlayerController> playerController;

    static void describe(engine::Schema<WorldMapController>& s) {
        s.field("startPositions", &WorldMapController::startPositions)
            .field("playerController", &WorldMapController::playerController);
    }

protected:
    void onCreate() override;
    void onStart() override;

private:
    void placePlayer(PlayerController& walker);
};

}  // namespace tunefall
