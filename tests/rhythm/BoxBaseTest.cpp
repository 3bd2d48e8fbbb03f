/*
 * Follows note tiles from spawn to recycling on a bare game controller without the play scene.
 * Tests place a tile relative to the tap line or the bottom line, step the engine so the tile
 * reacts to its position, and read score, health, miss count and pool from the controller. Touches
 * are made by calling the tile directly. The second half adds the lane keys, which a held tile
 * must keep lit until its hold ends.
 */
#include <gtest/gtest.h>

#include "core/GameConstants.h"
#include "core/ImageAnimate.h"
#include "engine/render/SpriteRenderer.h"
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
    // The count is the length divided by 3.2, rounded up and kept within 1 to 3: 3.3 / 3.2 = 1.03
    // gives 2, and 6.5 / 3.2 = 2.03 gives 3. A length of 1e30 does not fit an int, so it has to be
    // bounded before any conversion.
    for (const Case& c : {Case{0, 1}, Case{1.6f, 1}, Case{3.2f, 1}, Case{3.3f, 2}, Case{6.4f, 2}, Case{6.5f, 3},
                          Case{40, 3}, Case{1e30f, 3}}) {
        EXPECT_EQ(BoxBase::calculateLength(c.length), c.count) << "length " << c.length;
    }
    // The difference of the two arguments decides, and 2.8 itself already counts as long.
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
    // Read after the touch, because the touch itself may change health and combo and just the
    // effect of the release is measured.
    const int healthAfterTouch = game.healthBar->health;
    const int comboAtTouch = game.combo;
    tile.longTouchedBox(5.0f);
    tile.longTouchedBox(4.0f);  // the finger slid back: the furthest point counts
    EXPECT_FLOAT_EQ(tile.heldLength, 5.0f);
    tile.touchEnd();
    // 5 / 1.6 = 3.125 rounds up to 4 units. Had the later 4.0 counted, 4 / 1.6 = 2.5 would have
    // given 3.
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
    // Still above the line, so a step must leave the tile alone. The second placement, just below
    // the line, is the one that triggers it.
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
    // Taken after the touch, so the difference checked below comes from the missed tile alone.
    const int health = game.healthBar->health;
    for (BoxBase* tile : {&touched, &missed}) {
        const Vec3 at = tile->transform().position();
        // Puts both tiles just under the bottom line, where an untouched one counts as missed but
        // neither has left completely.
        tile->transform().setPosition({at.x, game.bottom1Transform->position().y - 0.1f, at.z});
    }
    bare.test().step();
    EXPECT_EQ(game.missCount, 1);
    EXPECT_EQ(game.healthBar->health, health - GameConstants::HEALTH_DECREASE);
    for (BoxBase* tile : {&touched, &missed}) {
        const Vec3 at = tile->transform().position();
        // Lower by the tile's own height, so all of it is past the line and it can be recycled.
        tile->transform().setPosition({at.x, game.bottom1Transform->position().y - tile->sizeY - 0.01f, at.z});
    }
    // Several steps, so that a tile counted, missed or returned to the pool twice would show in
    // the numbers below.
    bare.test().step(3);
    EXPECT_EQ(game.passedBoxCount, 2);
    EXPECT_EQ(game.missCount, 1);
    EXPECT_FALSE(touched.sceneObject().activeSelf());
    EXPECT_EQ(game.boxSquarePool.freeObjects.size(), 2u);
}

// Play under way on the bare controller, its tap line's lane keys collected
// as the play scene collects them.
struct Holds : ::testing::Test {
    Holds() : game(bare.controller()) {
        // Inactive keys are included, and the order found becomes the index: the tests look a key
        // up by the lane of its tile.
        for (ImageAnimate* key : game.tTapArea->getComponentsInChildren<ImageAnimate>(true)) {
            game.listTouchEffect.push_back(key);
        }
        game.gameState = GameState::PLAYING;
    }
    // A lit key shows the first sprite of its list.
    static bool lit(const ImageAnimate& key) {
        return key.getComponent<SpriteRenderer>()->sprite() == key.spriteList.front();
    }

    // Must stay above the reference below, which is bound to the controller this member owns.
    BareController bare;
    GameController& game;
};

TEST_F(Holds, TheLaneKeyStaysLitForTheWholeHold) {
    BoxBase& hold = bare.spawn(BareController::entry(1, 1, true, 1.2f));
    BoxBase& opponentHold = bare.spawn(BareController::entry(1, 1, false, 0.5f));
    ASSERT_TRUE(hold.isLongNote());
    ASSERT_TRUE(opponentHold.isLongNote());
    ASSERT_EQ(hold.lane, opponentHold.lane);
    bare.test().step(3);
    ImageAnimate& key = *game.listTouchEffect.at(hold.lane);

    // The animation of this tap is still pending when the hold begins, and its end must not switch
    // the key off.
    game.PlayTouchAnim(hold.lane);  // a tap on the lane just before
    bare.test().step(2);
    bare.placeAboveLine(hold, 0);
    hold.touchedBox(0, 0);
    bare.placeAboveLine(opponentHold, 0);
    opponentHold.touchedBox(0, 0);
    for (int frame = 0; frame < 60; ++frame) {
        // Ending one of two holds on the same lane must not release the key while the other is
        // still held.
        if (frame == 20) opponentHold.touchEnd();  // the opponent's hold in the same lane ends
        bare.test().step();
        ASSERT_TRUE(lit(key)) << "frame " << frame;
    }
    EXPECT_NEAR(key.transform().localPosition().y, -0.18f, 1e-4f) << "the key stays pressed down";

    hold.touchEnd();
    // Gives the key time to play its release and return to its resting height.
    bare.test().stepSeconds(0.3);
    EXPECT_FALSE(lit(key));
    EXPECT_NEAR(key.transform().localPosition().y, 0, 1e-4f);
}

// A hitch that takes a held tile's top past the tap line and the whole tile
// past the bottom line scores the hold before the tile is recycled.
TEST_F(Holds, AHoldThatLeavesTheScreenInOneLongFrameIsScored) {
    BoxBase& hold = bare.spawn(BareController::entry(1, 2, true, 0.5f));
    bare.test().step(3);
    bare.placeAboveLine(hold, 0);
    hold.touchedBox(0, 0);
    // The hold has to be open here, otherwise the single step below would prove nothing about
    // closing it.
    ASSERT_FALSE(hold.isTouchEnded);
    const Vec3 at = hold.transform().position();
    hold.transform().setPosition({at.x, game.bottom1Transform->position().y - hold.sizeY - 0.1f, at.z});
    bare.test().step();
    EXPECT_TRUE(hold.isTouchEnded);
    EXPECT_GT(game.score, 0);
    EXPECT_EQ(game.missCount, 0);
    EXPECT_EQ(game.passedBoxCount, 1);
    EXPECT_FALSE(lit(*game.listTouchEffect.at(hold.lane))) << "no key left lit by a recycled tile";
}

}  // namespace
