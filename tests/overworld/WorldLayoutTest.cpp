// The overworld's interface on every phone shape, read headless from the
// laid-out rectangles: the touch controls and a character's dialog inside
// the safe area, and the controls after a turn placed as after a start at
// that size.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/object/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneQueries.h"
#include "overworld/characters/ActionManager.h"
#include "rhythm/Dialog.h"
#include "support/ScreenLayout.h"
#include "support/WorldFixture.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

constexpr const char* kJoystick = "Role-playing Screen/SafeArea/Joystick";
constexpr const char* kConfirm = "Role-playing Screen/SafeArea/Confirm";

bool enterTheVillage(WorldFixture& world) {
    if (!world.enter("HomePlayer")) return false;
    world.test().stepSeconds(0.5);
    return true;
}

class WorldLayout : public ::testing::TestWithParam<Shape> {
protected:
    WorldLayout() : world(screenSized(GetParam().width, GetParam().height)) { fitSafeArea(GetParam()); }
    WorldFixture world;
};

TEST_P(WorldLayout, TheTouchControlsAndTheEldersDialogStayInsideTheSafeArea) {
    ASSERT_TRUE(enterTheVillage(world));
    const std::map<std::string, engine::Rect> controls = drawnByFittedCanvases();
    EXPECT_TRUE(controls.contains(kJoystick)) << "the stick is drawn";
    EXPECT_TRUE(controls.contains(kConfirm)) << "the confirm button is drawn";
    expectBackdropsOrInsideTheSafeArea(controls);

    // The elder's one action is the talk.
    engine::SceneObject* elder = engine::SceneObject::find("Elder Zone");
    ASSERT_NE(elder, nullptr);
    elder->getComponent<ActionManager>()->StartAction();
    Dialog* dialog = nullptr;
    ASSERT_TRUE(world.test().stepUntil([&] {
        dialog = findFirstActive<Dialog>();
        return dialog && !dialog->isTyping();
    }));
    const std::map<std::string, engine::Rect> drawn = drawnByFittedCanvases();
    EXPECT_TRUE(drawn.contains("Elder Dialog/SafeArea/Box")) << "the dialog's box is drawn";
    expectBackdropsOrInsideTheSafeArea(drawn);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WorldLayout, ::testing::ValuesIn(kLayoutShapes), shapeName);

struct Turn {
    int fromWidth, fromHeight, toWidth, toHeight;
};

std::map<std::string, engine::Rect> controlsOfAStartAt(int width, int height) {
    WorldFixture world(screenSized(width, height));
    EXPECT_TRUE(enterTheVillage(world));
    return drawnByFittedCanvases();
}

class WorldControlsAfterATurn : public ::testing::TestWithParam<Turn> {};

TEST_P(WorldControlsAfterATurn, AreTheControlsOfAStartAtThatSize) {
    const Turn turn = GetParam();
    const std::map<std::string, engine::Rect> started = controlsOfAStartAt(turn.toWidth, turn.toHeight);

    WorldFixture world(screenSized(turn.fromWidth, turn.fromHeight));
    ASSERT_TRUE(enterTheVillage(world));
    turnScreen(turn.toWidth, turn.toHeight);
    world.test().stepSeconds(0.3);
    const std::map<std::string, engine::Rect> turned = drawnByFittedCanvases();

    for (const char* control : {kJoystick, kConfirm}) {
        ASSERT_TRUE(started.contains(control)) << control;
        ASSERT_TRUE(turned.contains(control)) << control;
        expectSameRect(turned.at(control), started.at(control), control);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowsAndTurns, WorldControlsAfterATurn,
                         ::testing::Values(Turn{1080, 1920, 1920, 1080}, Turn{1080, 2400, 2400, 1080},
                                           Turn{1920, 1080, 1080, 1920}),
                         [](const auto& info) {
                             const Turn& t = info.param;
                             return std::to_string(t.fromWidth) + "x" + std::to_string(t.fromHeight) + "To" +
                                    std::to_string(t.toWidth) + "x" + std::to_string(t.toHeight);
                         });

}  // namespace
