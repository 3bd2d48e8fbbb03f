/*
 * Plays by looking one frame ahead: it works out how far tiles will scroll in the coming frame and
 * injects touches for those that will reach the line. Ratings are collected first, then finished
 * holds are lifted, then new tiles are pressed. Tiles are followed by boxID across frames, since
 * the objects themselves come from pools.
 */
#include "support/AutoPlayer.h"

#include "engine/core/Engine.h"
#include "rhythm/BoxBase.h"

namespace tunefall::test {
namespace {

template <class Visit>
void forEachLiveTile(GameController& controller, Visit&& visit) {
    for (SceneObjectPool* pool : {&controller.boxSquarePool, &controller.boxSquareLongPool}) {
        for (const Ref<SceneObject>& object : pool->usedObjects) {
            if (!object || !object->activeInHierarchy()) continue;
            if (BoxBase* tile = object->getComponent<BoxBase>()) visit(*tile);
        }
    }
}

}  // namespace

void AutoPlayer::beforeFrame(double delta) {
    GameController& controller = play_.controller();
    // Comes before the isPlaying check so that ratings from the last played frame are still
    // collected once play has stopped.
    recordRatings();
    if (!controller.isPlaying()) return;
    const float travel = controller.boxSpeed * static_cast<float>(delta);
    releaseFinishedHolds(travel);
    pressDueTiles(travel);
}

void AutoPlayer::recordRatings() {
    forEachLiveTile(play_.controller(), [this](BoxBase& tile) {
        // The first rating seen for a tile is kept.
        if (!tile.isOpponent && tile.isTouched && !ratings_.contains(tile.boxID)) ratings_[tile.boxID] = tile.touchRating;
    });
}

// A tile is due when the coming frame's scroll brings it to the line.
void AutoPlayer::pressDueTiles(float travel) {
    GameController& controller = play_.controller();
    engine::InputSystem& input = play_.test().engine().input();
    const float line = controller.tapLineWorldY();
    forEachLiveTile(controller, [&](BoxBase& tile) {
        if (tile.isOpponent || tile.isTouched || pressed_.contains(tile.boxID)) return;
        // With a tile 0.10 above the line and a travel of 0.12, the press goes in now; with a
        // travel of 0.08 it waits.
        if (tile.transform().position().y - travel > line) return;
        // Remembered apart from isTouched, so a tile that doesn't react to its press isn't pressed
        // again.
        pressed_.insert(tile.boxID);
        const long long finger = nextFinger_++;
        const engine::Vec2 at = play_.laneScreenPoint(tile.lane);
        input.fingerDown(finger, at);
        if (tile.isLongNote()) {
            holds_[tile.boxID] = finger;
        } else {
            input.fingerUp(finger, at);
        }
    });
}

// Lifts the finger in the frame in which the tile's top comes to the line.
void AutoPlayer::releaseFinishedHolds(float travel) {
    GameController& controller = play_.controller();
    engine::InputSystem& input = play_.test().engine().input();
    const float line = controller.tapLineWorldY();
    std::set<int> live;
    forEachLiveTile(controller, [&](BoxBase& tile) {
        auto hold = holds_.find(tile.boxID);
        if (hold == holds_.end()) return;
        live.insert(tile.boxID);
        // A hold whose tile hasn't registered the touch keeps its finger down.
        if (!tile.isTouched || tile.getTopAnchor() - travel > line) return;
        input.fingerUp(hold->second, play_.laneScreenPoint(tile.lane));
        holds_.erase(hold);
    });
    // Holds left here without a live tile, for instance one returned to its pool, have their
    // finger cancelled so that it doesn't stay down for good.
    for (auto hold = holds_.begin(); hold != holds_.end();) {
        if (live.contains(hold->first)) {
            ++hold;
            continue;
        }
        input.fingerCancel(hold->second);
        hold = holds_.erase(hold);
    }
}

}  // namespace tunefall::test
