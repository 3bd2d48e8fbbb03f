/*
 * Walks the player over the packaged maps and checks direction, distance, walls, animation and
 * camera. Stick or key input becomes a direction in PlayerController, which moves the walker; the
 * animator and the camera follow from that. Input and placement take effect when the world is
 * stepped, so each test sets them, steps and then reads. The camera cases build their own world,
 * because they also enter the small house.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "overworld/walker/CameraController.h"
#include "rpg/GameManager.h"
#include "support/VecExpect.h"
#include "support/WorldFixture.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::WorldFixture;

namespace {

// An open stretch of the village: grass up to the river on the right and the
// sign higher up.
constexpr Vec3 kOpenGround{13, 20.5f, 0};
// The village's player start, right below its house's wall.
constexpr Vec3 kBelowTheHouse{4.5f, 7, 0};

struct WalkerTest : ::testing::Test {
    WorldFixture world;

    // An EXPECT, since the ASSERT macros return from the function and cannot be used in a
    // constructor.
    WalkerTest() { EXPECT_TRUE(world.enter("HomePlayer")); }

    Vec3 position() { return world.walker().transform().position(); }
    void placeAt(Vec3 at) {
        world.walker().PlaceAt(at);
        world.test().step();
    }
};

struct DirectionCase {
    Vec2 stick;
    Vec2 direction;
};

TEST_F(WalkerTest, TheLargerStickAxisAlwaysCountsFully) {
    const DirectionCase cases[] = {
        {{0, 0}, {0, 0}},       {{0.3f, 0.1f}, {1, 1.0f / 3}}, {{0.2f, 0.2f}, {1, 1}},
        {{0, -0.01f}, {0, -1}}, {{-0.5f, 1}, {-0.5f, 1}},      {{-1, 0.25f}, {-1, 0.25f}},
    };
    for (const DirectionCase& c : cases) {
        world.holdStick(c.stick);
        world.test().step();
        const Vec2 direction = PlayerController::GetMoveDirection();
        EXPECT_NEAR(direction.x, c.direction.x, 1e-6) << c.stick.x << ", " << c.stick.y;
        EXPECT_NEAR(direction.y, c.direction.y, 1e-6) << c.stick.x << ", " << c.stick.y;
    }
}

// A key other than None is pressed for the given seconds; with None the stick is used instead. The
// travelled distance is in units from the open ground.
struct WalkCase {
    const char* name;
    Vec2 stick;
    KeyCode key;
    double seconds;
    Vec2 travelled;
};

class WalkingFor : public WalkerTest, public ::testing::WithParamInterface<WalkCase> {};

// moveSpeed 4: a straight second is four units, a diagonal is four on each axis.
TEST_P(WalkingFor, GoesTheWayAndTheDistanceOfTheStickOrKeys) {
    const WalkCase& c = GetParam();
    placeAt(kOpenGround);
    if (c.key != KeyCode::None) {
        world.test().engine().input().pressKey(c.key);
        world.test().stepSeconds(c.seconds);
        world.test().engine().input().releaseKey(c.key);
        world.test().step();
    } else {
        world.walk(c.stick, c.seconds);
    }
    const Vec3 moved = position() - kOpenGround;
    EXPECT_NEAR(moved.x, c.travelled.x, 0.1);
    EXPECT_NEAR(moved.y, c.travelled.y, 0.1);
}

// Distance is direction times 4 times seconds. For the shallow angle, {0.9, 0.3} becomes {1, 1/3},
// and in 0.75 seconds that gives {3, 1}. The diagonal takes half a second: 4 x 0.5 = 2 on both
// axes.
INSTANTIATE_TEST_SUITE_P(Cases, WalkingFor,
                         ::testing::Values(WalkCase{"StickRight", {1, 0}, KeyCode::None, 1, {4, 0}},
                                           WalkCase{"StickPushedALittleUp", {0, 0.3f}, KeyCode::None, 1, {0, 4}},
                                           WalkCase{"StickDiagonal", {0.2f, 0.2f}, KeyCode::None, 0.5, {2, 2}},
                                           WalkCase{"StickShallowAngle", {0.9f, 0.3f}, KeyCode::None, 0.75, {3, 1}},
                                           WalkCase{"RightArrow", {}, KeyCode::RightArrow, 1, {4, 0}},
                                           WalkCase{"KeyW", {}, KeyCode::W, 1, {0, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalkerTest, AWallStopsTheWalker) {
    placeAt(kBelowTheHouse);
    // Unhindered, a second upwards would lead from y 7 to 11. The wall holds the feet near 8 -
    // 0.55 = 7.45, and the lower limit of 7.3 makes sure the walker really went up to it.
    world.walk({0, 1}, 1);
    EXPECT_NEAR(position().x, kBelowTheHouse.x, 1e-3);
    // The house's wall starts at 8; the feet's circle reaches 0.55 above the feet.
    EXPECT_LT(position().y, 7.46f);
    EXPECT_GT(position().y, 7.3f);
}

TEST_F(WalkerTest, WithCanMoveFalseItStopsAtOnceAndKeepsFacingTheWayItLastWalked) {
    placeAt(kOpenGround);
    world.holdStick({1, 0});
    world.test().stepSeconds(0.3);
    // The test opens the menu and leaves canMove alone: the flag has to turn false through the
    // game's own per-frame check.
    GameManager::instance->get()->gameMenuOpen = true;
    world.test().step();
    // The stick turns down only after a step with the menu open. The direction last walked
    // therefore has to stay right, as lastMoveX 1 and the IdleRight state show.
    world.holdStick({0, -1});
    world.test().step(2);
    const Vec3 stopped = position();
    world.test().stepSeconds(0.5);
    EXPECT_EQ(position(), stopped);
    EXPECT_FALSE(world.walker().canMove);
    Animator* walk = world.walker().animator();
    EXPECT_FLOAT_EQ(walk->getFloat("moveX"), 0);
    EXPECT_FLOAT_EQ(walk->getFloat("lastMoveX"), 1);
    EXPECT_FLOAT_EQ(walk->getFloat("lastMoveY"), 0);
    EXPECT_EQ(walk->getCurrentStateInfo().name, "IdleRight");
    GameManager::instance->get()->gameMenuOpen = false;
    world.test().stepSeconds(0.5);
    // The stick was held down all along, so walking resumes without new input. Half a second at
    // speed 4 is about 2 units, well over the 1 asked for.
    EXPECT_LT(position().y, stopped.y - 1);
    EXPECT_EQ(walk->getCurrentStateInfo().name, "WalkDown");
}

// The camera position expected for a walker placed in the given scene; the place may lie outside
// the map.
struct CameraCase {
    const char* scene;
    Vec3 walkerAt;
    Vec2 camera;
};

class CameraOn : public ::testing::TestWithParam<CameraCase> {};

// On a 540 x 960 screen the view is 7.875 x 14 units. The village is 24 x 30:
// the view's centre keeps 3.94 and 7 inside it. The house (6 x 5) is smaller
// than the view both ways: the camera holds its middle.
TEST_P(CameraOn, StaysInsideTheMapOrHoldsTheMiddleOfASmallOne) {
    const CameraCase& c = GetParam();
    WorldFixture world;
    ASSERT_TRUE(world.enter(c.scene));
    world.walker().PlaceAt(c.walkerAt);
    world.test().step(2);
    const Vec3 camera = Camera::main()->transform().position();
    EXPECT_NEAR(camera.x, c.camera.x, 1e-3);
    EXPECT_NEAR(camera.y, c.camera.y, 1e-3);
    // Following changes x and y only: the walker is placed at z 0 and the camera stays at its own
    // depth.
    EXPECT_FLOAT_EQ(camera.z, -10);
}

// The far corner follows from 24 - 3.9375 = 20.0625 and 30 - 7 = 23. At (14, 12) the view fits
// inside the map, so the camera sits right on the walker. In the house both places give the
// middle, (3, 2.5). The index goes into the names because scenes repeat and test names must
// differ.
INSTANTIATE_TEST_SUITE_P(Cases, CameraOn,
                         ::testing::Values(CameraCase{"HomePlayer", {-5, -5, 0}, {3.9375f, 7}},
                                           CameraCase{"HomePlayer", {40, 40, 0}, {20.0625f, 23}},
                                           CameraCase{"HomePlayer", {14, 12, 0}, {14, 12}},
                                           CameraCase{"TownHouse", {1.5f, 1.5f, 0}, {3, 2.5f}},
                                           CameraCase{"TownHouse", {4.5f, 3.5f, 0}, {3, 2.5f}}),
                         [](const auto& info) { return std::string(info.param.scene) + std::to_string(info.index); });

}  // namespace
