// A touch is judged at the moment it happened, not at the frame that reads
// it: a press injected between two frames with its own time is rated with
// the same timing offset at any frame rate.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/time/Time.h"
#include "rhythm/BoxBase.h"
#include "support/PlayFixture.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

// A player tile between `nearest` and `farthest` seconds of travel above the
// tap line, untouched, alone in its lane near the line.
BoxBase* approachingPlayerTile(GameController& game, float nearest, float farthest) {
    for (const auto& object : game.boxSquarePool.usedObjects) {
        BoxBase* tile = object ? object->getComponent<BoxBase>() : nullptr;
        if (!tile || tile->isOpponent || tile->isTouched || !object->activeInHierarchy()) continue;
        const float ahead = (tile->transform().position().y - game.tapLineWorldY()) / game.boxSpeed;
        if (ahead >= nearest && ahead <= farthest) return tile;
    }
    return nullptr;
}

TEST(JudgementTiming, APressBetweenFramesIsRatedByItsOwnTimeAtAnyFrameRate) {
    PlayFixture play;
    ASSERT_TRUE(play.load("tutorial", DifficultMode::normal));
    ASSERT_TRUE(play.waitUntilPlaying());
    GameController& game = play.controller();
    constexpr double kLate = 0.004;  // the press comes 4 ms after the tile reached the line
    long long finger = 1;
    for (const double framesPerSecond : {30.0, 60.0, 120.0}) {
        const double frame = 1.0 / framesPerSecond;
        BoxBase* tile = nullptr;
        for (int i = 0; i < 2000 && !tile; ++i) {
            play.test().step(1, frame);
            tile = approachingPlayerTile(game, 0.1f, 0.2f);
        }
        ASSERT_TRUE(tile) << "no player tile came at " << framesPerSecond << " frames a second";
        const double reachesLine =
            engine::Time::unscaledTime() + (tile->transform().position().y - game.tapLineWorldY()) / game.boxSpeed;
        const double pressedAt = reachesLine + kLate;
        while (engine::Time::unscaledTime() + frame < pressedAt) play.test().step(1, frame);
        const engine::Vec2 lane = play.laneScreenPoint(tile->lane);
        play.test().engine().input().fingerDown(finger, lane, pressedAt);
        play.test().step(1, frame);
        play.test().engine().input().fingerUp(finger++, lane);
        play.test().step(1, frame);
        ASSERT_TRUE(tile->isTouched) << "at " << framesPerSecond << " frames a second";
        EXPECT_NEAR(tile->touchOffset / game.boxSpeed, kLate, 0.001) << "at " << framesPerSecond << " frames a second";
        EXPECT_EQ(tile->touchRating, BonusState::PERFECT);
    }
}

}  // namespace
