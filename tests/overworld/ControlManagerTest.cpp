/*
 * Checks that ControlManager's mobile flag decides which touch controls are active, with one test
 * run for both values. It wires four objects into TouchControls, sets the flag and runs a frame;
 * the menu, stick and confirm button have to follow the flag, while the back button stays active.
 */
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "overworld/walker/ControlManager.h"
#include "overworld/walker/TouchControls.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

class ControlMode : public ::testing::TestWithParam<bool> {};

TEST_P(ControlMode, ShowsTheTouchMenuStickAndConfirmOnlyForTouch) {
    const bool mobile = GetParam();
    TestEngine test;
    auto* controls = SceneObject::create("Screen")->addComponent<TouchControls>();
    controls->touchMenuButton = SceneObject::create("Menu");
    controls->touchController = SceneObject::create("Stick");
    controls->touchConfirmButton = SceneObject::create("Confirm");
    controls->touchBackButton = SceneObject::create("Back");
    auto* manager = SceneObject::create("Control Manager")->addComponent<ControlManager>();
    // Set before the first step, since the mode is applied during that frame.
    manager->mobile = mobile;
    test.step();
    EXPECT_EQ(ControlManager::instance->get(), manager);
    EXPECT_EQ(controls->touchMenuButton->activeSelf(), mobile);
    EXPECT_EQ(controls->touchController->activeSelf(), mobile);
    EXPECT_EQ(controls->touchConfirmButton->activeSelf(), mobile);
    EXPECT_TRUE(controls->touchBackButton->activeSelf()) << "the back button is not the mode's";
}

INSTANTIATE_TEST_SUITE_P(TouchOrKeys, ControlMode, ::testing::Bool());

}  // namespace
