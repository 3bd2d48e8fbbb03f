#pragma once
// Walks a character along authored waypoints at `speed` units a second, one
// tween step per waypoint, facing the way it goes ("moveX"/"moveY" and the
// "lastMove" pair set to -1, 0 or 1 when each step starts). A character
// walks once: afterwards, and when it has no waypoints, it reports finished
// at once. A speed of 0 or less places it on each waypoint without walking.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/object/Transform.h"

namespace tunefall {

class NPCAutoMoveController : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Transform>> tPositions;
    std::vector<engine::Vec3> positions;
    float speed = 10;
    bool isFinish = false;

    void StartMoving();
    void MakeSequence();

    static void describe(engine::Schema<NPCAutoMoveController>& s) {
        s.field("animator", &NPCAutoMoveController::animator)
            .field("tPositions", &NPCAutoMoveController::tPositions)
            .field("speed", &NPCAutoMoveController::speed)
            .method("StartMoving", &NPCAutoMoveController::StartMoving);
    }

private:
    void OnSequenceComplete();
    void face(engine::Vec3 from, engine::Vec3 to);
};

}  // namespace tunefall
