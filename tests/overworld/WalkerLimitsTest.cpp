/*
 * Checks how the walker limits and stores its own position, using a lone controller with no map,
 * body or collider. A step pulls the position inside the bounds. Saving writes it to the prefs,
 * unless a return point is set, whose place is written instead until it is cleared.
 */
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/prefs/Prefs.h"
#include "overworld/walker/PlayerController.h"
#include "services/UserLocalData.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

struct WalkerLimitsTest : ::testing::Test {
    TestEngine test;
    PlayerController* walker = SceneObject::create("Player")->addComponent<PlayerController>();

    // The step in between is what applies the bounds, so the result is the limited position.
    Vec3 after(Vec3 placed) {
        walker->transform().setPosition(placed);
        test.step();
        return walker->transform().position();
    }
};

TEST_F(WalkerLimitsTest, TheWalkerStaysHalfAUnitInsideTheSidesAndOneInsideTopAndBottom) {
    walker->SetBounds({0, 0, 0}, {24, 30, 0});
    // Lower corner: 0 + 0.5 and 0 + 1. Upper corner: 24 - 0.5 = 23.5 and 30 - 1 = 29. The z of 2
    // passes through unchanged.
    EXPECT_EQ(after({-3, -3, 2}), (Vec3{0.5f, 1, 2}));
    EXPECT_EQ(after({30, 40, 0}), (Vec3{23.5f, 29, 0}));
    EXPECT_EQ(after({12, 15, 0}), (Vec3{12, 15, 0}));
}

TEST_F(WalkerLimitsTest, AnAxisTooShortForTheInsetHoldsItsMiddle) {
    // The width of 0.6 is less than the two insets of 0.5 need, so x goes to (2 + 2.6) / 2 = 2.3.
    // The height of 1.5 is less than 2, so y goes to 0.75.
    walker->SetBounds({2, 0, 0}, {2.6f, 1.5f, 0});
    EXPECT_EQ(after({0, 5, 0}), (Vec3{2.3f, 0.75f, 0}));
}

TEST_F(WalkerLimitsTest, TheStoredPositionIsTheReturnPointsOnceOneIsSetEvenAfterItsGone) {
    walker->transform().setPosition({1, 2, 0});
    walker->SavePosition();
    EXPECT_FLOAT_EQ(UserLocalData::Instance()->CurrentPlayerPositionX(), 1);
    SceneObject* point = SceneObject::create("Back");
    point->transform().setPosition({7, 8, 0});
    walker->SetReturnPoint(&point->transform());
    // Setting the point stores it at once, without a call to SavePosition.
    EXPECT_FLOAT_EQ(UserLocalData::Instance()->CurrentPlayerPositionX(), 7);
    Object::destroyImmediate(point);
    walker->transform().setPosition({3, 3, 0});
    walker->SavePosition();
    EXPECT_FLOAT_EQ(Prefs::getFloat("current_player_pos_x"), 7);
    EXPECT_FLOAT_EQ(Prefs::getFloat("current_player_pos_y"), 8);
    walker->ClearReturnPoint();
    walker->SavePosition();
    EXPECT_FLOAT_EQ(Prefs::getFloat("current_player_pos_x"), 3);
}

TEST_F(WalkerLimitsTest, PauseFocusAndDestroyStoreThePosition) {
    walker->transform().setPosition({4, 5, 0});
    // The walker moves before each event, so a value left by the event before cannot satisfy the
    // check.
    test.engine().setApplicationPaused(true);
    EXPECT_FLOAT_EQ(Prefs::getFloat("current_player_pos_x"), 4);
    walker->transform().setPosition({6, 7, 0});
    test.engine().setApplicationFocused(false);
    EXPECT_FLOAT_EQ(Prefs::getFloat("current_player_pos_y"), 7);
    walker->transform().setPosition({9, 1, 0});
    Object::destroyImmediate(&walker->sceneObject());
    EXPECT_FLOAT_EQ(Prefs::getFloat("current_player_pos_x"), 9);
}

}  // namespace
