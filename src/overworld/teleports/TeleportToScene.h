#pragma once
// A door into another scene, usually a song: starting it remembers which door
// it was (the map entry on the way back finds the start position of that
// id), keeps the return point, starts the door's playlist, holds the walker
// and fades to black; timeTransition seconds later the scene loads. The walker
// is held through GameManager's area-transition gate, which its per-frame
// rewrite of canMove respects. A door without a scene name does nothing, and
// a door already on its way ignores further starts.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"

namespace tunefall {

class TeleportToScene : public engine::Component {
public:
    std::string teleportID;
    std::vector<std::string> listSongsID;
    std::string teleportSceneName;
    engine::Ref<engine::Transform> playerPosWhenBack;
    float timeTransition = 1;

    void StartTeleport();
    void LoadTargetScene();
    bool isTeleporting() const { return teleporting_; }

    static void describe(engine::Schema<TeleportToScene>& s) {
        s.field("teleportID", &TeleportToScene::teleportID)
            .field("listSongsID", &TeleportToScene::listSongsID)
            .field("teleportSceneName", &TeleportToScene::teleportSceneName)
            .field("playerPosWhenBack", &TeleportToScene::playerPosWhenBack)
            .field("timeTransition", &TeleportToScene::timeTransition)
            .method("StartTeleport", &TeleportToScene::StartTeleport);
    }

private:
    bool teleporting_ = false;
};

}  // namespace tunefall
