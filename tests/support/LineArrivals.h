#pragma once
// Records, for each tile, the music time at which it is first seen at or
// below the tap line, less the time it is due there. Look before each frame
// of play: a tile on time is seen within the frame in which it crosses.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>

#include "core/GameConstants.h"
#include "rhythm/BoxBase.h"
#include "rhythm/GameController.h"
#include "support/TestEngine.h"

namespace tunefall::test {

class LineArrivals {
public:
    explicit LineArrivals(GameController& game) : game_(game) {}

    void look() {
        forEachTileAtTheLine([this](const BoxBase& tile) {
            const float delays = GameConstants::DELAY_TIME_PLAY_MUSIC + GameConstants::DELAY_TIME_DEFAULT;
            lateBy_[tile.boxID] = game_.musicController->GetCurrentTimePlay() - (tile.listNotes.front().startTime + delays);
        });
    }
    // Leaves out the tiles that are past the line already.
    void skipTilesPast() {
        forEachTileAtTheLine([this](const BoxBase& tile) { skipped_[tile.boxID] = true; });
    }

    // At least `atLeast` tiles were seen, each within the frame it crossed in.
    void expectOnTime(std::size_t atLeast) const {
        EXPECT_GE(lateBy_.size(), atLeast);
        for (const auto& [tile, late] : lateBy_) {
            EXPECT_GE(late, -0.002f) << "tile " << tile;
            EXPECT_LE(late, TestEngine::kFrame + 0.002f) << "tile " << tile;
        }
    }
    std::size_t count() const { return lateBy_.size(); }

private:
    template <class Visit>
    void forEachTileAtTheLine(Visit&& visit) {
        for (SceneObjectPool* pool : {&game_.boxSquarePool, &game_.boxSquareLongPool}) {
            for (const Ref<SceneObject>& object : pool->usedObjects) {
                if (!object || !object->activeInHierarchy()) continue;
                const BoxBase& tile = *object->getComponent<BoxBase>();
                if (lateBy_.contains(tile.boxID) || skipped_.contains(tile.boxID)) continue;
                if (tile.transform().position().y > game_.tapLineWorldY()) continue;
                visit(tile);
            }
        }
    }

    GameController& game_;
    std::map<int, float> lateBy_;
    std::map<int, bool> skipped_;
};

}  // namespace tunefall::test
