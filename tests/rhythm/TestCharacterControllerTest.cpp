/*
 * Checks the keyboard driver that makes a singer play lane animations, by pressing keys in the
 * input system and reading the animator's triggers. The animator controller built here has trigger
 * parameters but no states, so no transition uses up a trigger and it can still be read after the
 * frame.
 */
#include "rhythm/TestCharacterController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/input/InputSystem.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

struct TestCharacterControllerTest : ::testing::Test {
    TestCharacterControllerTest() {
        SceneObject* object = SceneObject::create("Singer");
        object->addComponent<SpriteRenderer>();
        animator = object->addComponent<Animator>();
        auto controller = std::make_shared<AnimatorController>();
        for (const char* prefix : {"Sing", "SingLongStart", "SingLongEnd", "MissNote"}) {
            for (int lane = 0; lane < 4; ++lane) {
                controller->parameters.push_back({prefix + std::to_string(lane), AnimatorParameterType::Trigger, 0});
            }
        }
        animator->setController(controller);
        // Added after the renderer and the animator, so both are on the object when the singer
        // comes up.
        singer = object->addComponent<Character>();
        driver = SceneObject::create("Keyboard")->addComponent<TestCharacterController>();
        // The driver is never told about the singer; after this first frame it must have found it.
        engineUnderTest.step();
    }
    // Press and release get a frame each, because in hold mode the driver answers to both.
    void tap(KeyCode key) {
        InputSystem::current().pressKey(key);
        engineUnderTest.step();
        InputSystem::current().releaseKey(key);
        engineUnderTest.step();
    }

    TestEngine engineUnderTest{test::withGameAssets()};
    Animator* animator = nullptr;
    Character* singer = nullptr;
    TestCharacterController* driver = nullptr;
};

}  // namespace

TEST_F(TestCharacterControllerTest, ArrowsHoldByDefaultSingInSingModeAndMissInMissMode) {
    EXPECT_EQ(driver->character.get(), singer);

    InputSystem::current().pressKey(KeyCode::LeftArrow);
    engineUnderTest.step();
    EXPECT_TRUE(animator->isTriggerSet("SingLongStart0"));
    InputSystem::current().releaseKey(KeyCode::LeftArrow);
    engineUnderTest.step();
    EXPECT_TRUE(animator->isTriggerSet("SingLongEnd0"));
    // The end of a hold must also leave no start pending, or the singer would go back into the
    // held pose.
    EXPECT_FALSE(animator->isTriggerSet("SingLongStart0"));

    tap(KeyCode::Alpha1);
    EXPECT_TRUE(driver->singMode);
    tap(KeyCode::DownArrow);
    EXPECT_TRUE(animator->isTriggerSet("Sing1"));
    // In hold mode the release inside tap() would have set this trigger.
    EXPECT_FALSE(animator->isTriggerSet("SingLongEnd1")) << "no hold end in sing mode";

    tap(KeyCode::Alpha2);
    EXPECT_TRUE(driver->missMode);
    EXPECT_FALSE(driver->singMode);
    tap(KeyCode::UpArrow);
    EXPECT_TRUE(animator->isTriggerSet("MissNote2"));
    EXPECT_EQ(singer->spriteRenderer->color(), singer->colorChangeWhenMiss);

    // Leaves both modes, which brings back the default hold behaviour.
    tap(KeyCode::Alpha0);
    EXPECT_FALSE(driver->singMode || driver->missMode);
}
