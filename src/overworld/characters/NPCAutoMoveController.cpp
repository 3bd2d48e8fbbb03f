/*
 * Turns a list of waypoint transforms into one chained tween that moves the character and sets its
 * animator's facing. StartMoving reads the points and either builds the sequence or reports
 * finished at once; the sequence's end sets isFinish, which a waiting caller can poll.
 */
#include "overworld/characters/NPCAutoMoveController.h"

#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace tunefall {
namespace {

using namespace engine;

const bool registered = ComponentType::registerType<NPCAutoMoveController>();

float direction(float from, float to) {
    if (to > from) return 1;
    if (to < from) return -1;
    return 0;
}

}  // namespace

void NPCAutoMoveController::StartMoving() {
    positions.clear();
    // The positions are read once here, so a waypoint that moves later does not bend the walk.
    // Null waypoints are left out.
    for (const Ref<Transform>& point : tPositions) {
        if (point) positions.push_back(point->position());
    }
    sceneObject().setActive(true);
    if (!isFinish && !positions.empty()) {
        MakeSequence();
    } else {
        isFinish = true;
    }
}

void NPCAutoMoveController::face(Vec3 from, Vec3 to) {
    Animator* facing = animator.get();
    if (!facing) return;
    const float x = direction(from.x, to.x);
    const float y = direction(from.y, to.y);
    facing->setFloat("moveX", x);
    facing->setFloat("moveY", y);
    // This pair is not zeroed when the walk ends, so the direction of the last step remains.
    facing->setFloat("lastMoveX", x);
    facing->setFloat("lastMoveY", y);
}

void NPCAutoMoveController::MakeSequence() {
    Sequence walk = Tweens::sequence().link(this);
    Vec3 from = transform().position();
    for (const Vec3& to : positions) {
        // Each step is timed from the waypoint before it: from (0, 0) by (30, 0) to (30, 40) at
        // speed 10 takes 3 and then 4 seconds.
        const float seconds = speed > 0 ? (to - from).length() / speed : 0;
        walk = walk.append(Tweens::move(transform(), to, seconds).onStart([this, from, to] { face(from, to); }));
        from = to;
    }
    walk.onComplete([this] { OnSequenceComplete(); });
}

void NPCAutoMoveController::OnSequenceComplete() {
    isFinish = true;
    if (Animator* facing = animator.get()) {
        facing->setFloat("moveX", 0);
        facing->setFloat("moveY", 0);
    }
}

}  // namespace tunefall
