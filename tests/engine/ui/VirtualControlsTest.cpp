/*
 * Checks that on-screen controls feed the same Input queries that game code reads, using fingers
 * sent through the engine's InputSystem instead of UiTestScene's own touch queue. Each test puts
 * or moves a finger, steps frames until the virtual input has caught up, and then reads named
 * buttons or axes.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/VirtualButton.h"
#include "engine/ui/VirtualJoystick.h"

using namespace engine;
using tunefall::test::UiTestScene;

namespace {

// Real touches through the input layer: the event system sees a touch in the
// frame it is latched, and the virtual input it feeds is read a frame later.
struct VirtualControls : ::testing::Test {
    void frame() { ui.test.step(); }
    InputSystem& input() { return ui.test.engine().input(); }
    UiTestScene ui;
};

}  // namespace

TEST_F(VirtualControls, OnScreenButtonHoldsTheNamedButtonWhileTouched) {
    ui.image("Jump", {100, 100, 200, 200})->sceneObject().addComponent<VirtualButton>()->setButtonName("Jump");
    input().fingerDown(7, {150, 150});
    frame();
    // The first frame delivers the touch to the button, and the second makes the press readable.
    frame();
    EXPECT_TRUE(Input::getButtonDown("Jump"));
    frame();
    EXPECT_TRUE(Input::getButton("Jump"));
    EXPECT_FALSE(Input::getButtonDown("Jump"));
    input().fingerUp(7, {150, 150});
    frame();
    frame();
    EXPECT_TRUE(Input::getButtonUp("Jump"));
}

TEST_F(VirtualControls, ADisabledButtonLetsGo) {
    auto* button = ui.image("Fire", {0, 0, 200, 200})->sceneObject().addComponent<VirtualButton>();
    input().fingerDown(1, {50, 50});
    frame();
    frame();
    // No name was set on this button, so it feeds its default, Fire1.
    ASSERT_TRUE(Input::getButton("Fire1"));
    // The finger stays down, so only switching the object off can release the button.
    button->sceneObject().setActive(false);
    frame();
    EXPECT_FALSE(Input::getButton("Fire1"));
}

TEST_F(VirtualControls, StickSetsTheAxesFromTheDragAndCentresOnRelease) {
    auto* stick = ui.image("Stick", {100, 100, 300, 300})->sceneObject().addComponent<VirtualJoystick>();
    const Vec2 centre{250, 250};
    input().fingerDown(1, centre);
    frame();
    input().fingerMove(1, centre + Vec2{50, 0});
    frame();
    frame();
    // A drag of 50 pixels reads 0.5, so full deflection lies 100 pixels from the centre.
    EXPECT_NEAR(Input::getAxisRaw("Horizontal"), 0.5f, 1e-4);
    EXPECT_NEAR(Input::getAxisRaw("Vertical"), 0, 1e-4);
    input().fingerMove(1, centre + Vec2{0, -400});  // beyond the radius
    frame();
    frame();
    EXPECT_NEAR(Input::getAxisRaw("Vertical"), -1, 1e-4);
    // The 400 pixel drag is cut to length 1 and keeps its direction.
    EXPECT_NEAR(stick->value().length(), 1, 1e-4);
    input().fingerUp(1, centre + Vec2{0, -400});
    frame();
    frame();
    EXPECT_EQ(Input::getAxisRaw("Vertical"), 0);
}
