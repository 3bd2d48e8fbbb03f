#include <gtest/gtest.h>

#include "core/GameConstants.h"
#include "rhythm/BoxBase.h"
#include "rhythm/HealthBar.h"
#include "support/BareController.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

TEST(BoxBase, LengthCountIsHalfTileUnitsRoundedUpWithinOneToThree) {
    struct Case {
        float length;
        int count;
    };
    for (const Case& c : {Case{0, 1}, Case{1.6f, 1}, Case{3.2f, 1}, Case{3.3f, 2}, Case{6.4f, 2}, Case{6.5f, 3},
                          Case{40, 3}, Case{1e30f, 3}}) {
        EXPECT_EQ(BoxBase::calculateLength(c.length), c.count) << "length " << c.length;
    }
    EXPECT_TRUE(BoxBase::IsLongNote(0, 2.8f));
    EXPECT_FALSE(BoxBase::IsLongNote(0, 2.79f));
}

TEST(BoxBase, LongTileReleasedEarlyScoresAndRefillsByTheFurthestHold) {
    BareController bare;
    GameController& game = bare.controller();
    BoxBase& tile = bare.spawn(BareController::entry(1, 3, true, 1.2f));  // 9.6 units high
    ASSERT_TRUE(tile.isLongNote());
    bare.placeAboveLine(tile, 0);
    tile.touchedBox(0, 0);
    const int healthAfterTouch = game.healthBar->health;
    const int comboAtTouch = game.combo;
    tile.longTouchedBox(5.0f);
    tile.longTouchedBox(4.0f);  // the finger slid back: the furthest point counts
    EXPECT_FLOAT_EQ(tile.heldLength, 5.0f);
    tile.touchEnd();
    EXPECT_EQ(game.score, 4 + (comboAtTouch + 2) + 1);  // ceil(5 / 1.6) units, PERFECT, normal
    EXPECT_EQ(game.healthBar->health, healthAfterTouch + 1) << "hold bonus for 3.2 < h <= 6.4";
    tile.touchEnd();
    EXPECT_EQ(game.score, 4 + (comboAtTouch + 2) + 1) << "closed once";
}

TEST(BoxBase, OpponentTileIsSungAtTheLineAndNeverScores) {
    BareController bare;
    GameController& game = bare.controller();
    game.gameState = GameState::PLAYING;
    BoxBase& tile = bare.spawn(BareController::entry(1, 1, false));
    bare.placeAboveLine(tile, 0.3f);
    bare.test().step();
    EXPECT_FALSE(tile.isTouched);
    bare.placeAboveLine(tile, -0.05f);
    bare.test().step();
    EXPECT_TRUE(tile.isTouched);
    EXPECT_TRUE(tile.isTouchEnded);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.healthBar->health, GameConstants::MAX_HEALTH / 2);
}

TEST(BoxBase, TouchedTileIsNotMissedAtTheBottomLineAndIsRecycledOnce) {
    BareController bare;
    GameController& game = bare.controller();
    game.gameState = GameState::PLAYING;
    BoxBase& touched = bare.spawn(BareController::entry(1, 0, true));
    BoxBase& missed = bare.spawn(BareController::entry(1, 2, true));
    bare.test().step(3);  // past the fresh tiles' reactivation step
    bare.placeAboveLine(touched, 0);
    touched.touchedBox(0, 0);
    const int health = game.healthBar->health;
    for (BoxBase* tile : {&touched, &missed}) {
        const Vec3 at = tile->transform().position();
        tile->transform().setPosition({at.x, game.bottom1Transform->position().y - 0.1f, at.z});
    }
    bare.test().step();
    EXPECT_EQ(game.missCount, 1);
    EXPECT_EQ(game.healthBar->health, health - GameConstants::HEALTH_DECREASE);
    for (BoxBase* tile : {&touched, &missed}) {
        const Vec3 at = tile->transform().position();
        tile->transform().setPosition({at.x, game.bottom1Transform->position().y - tile->sizeY - 0.01f, at.z});
    }
    bare.test().step(3);
    EXPECT_EQ(game.passedBoxCount, 2);
    EXPECT_EQ(game.missCount, 1);
    EXPECT_FALSE(touched.sceneObject().activeSelf());
    EXPECT_EQ(game.boxSquarePool.freeObjects.size(), 2u);
}

}  // namespace
