// The overworld's interface on every phone shape, read headless from the
// laid-out rectangles: the touch controls, the dialog box and the save
// menus inside the safe area, and the controls after a turn placed as after a start at
// that size.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Screen.h"
#include "support/ScreenLayout.h"
#include "support/WorldFixture.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

// These paths are the keys of the maps that drawnByFittedCanvases returns, spelled with the object
// names from the canvas down. Renaming an object on the way breaks the lookup.
constexpr const char* kJoystick = "Role-playing Screen/SafeArea/Joystick";
constexpr const char* kConfirm = "Role-playing Screen/SafeArea/Confirm";
constexpr const char* kDialogBox = "Role-playing Screen/SafeArea/DialogBox";

// The half second lets the map entry settle before rectangles are read. Callers have to check the
// result, as nothing useful is laid out after a failed entry.
bool enterTheVillage(WorldFixture& world) {
    if (!world.enter("HomePlayer")) return false;
    world.test().stepSeconds(0.5);
    return true;
}

class WorldLayout : public ::testing::TestWithParam<Shape> {
protected:
    // The world is built at the shape's size first and the safe area fitted next, both before a
    // test enters the village.
    WorldLayout() : world(screenSized(GetParam().width, GetParam().height)) { fitSafeArea(GetParam()); }
    WorldFixture world;
};

TEST_P(WorldLayout, TheTouchControlsTheDialogBoxAndTheSaveMenusStayInsideTheSafeArea) {
    ASSERT_TRUE(enterTheVillage(world));
    const std::map<std::string, engine::Rect> controls = drawnByFittedCanvases();
    EXPECT_TRUE(controls.contains(kJoystick)) << "the stick is drawn";
    EXPECT_TRUE(controls.contains(kConfirm)) << "the confirm button is drawn";
    expectBackdropsOrInsideTheSafeArea(controls);

    // The dialog box, the found-item message and the save menus show later.
    const std::map<std::string, engine::Rect> panels = drawnByFittedCanvases(true);
    // The frame inside each panel is looked for, since a path in the map stands for something
    // drawn.
    for (const char* panel : {kDialogBox, "Role-playing Screen/SafeArea/FoundItem", "Role-playing Screen/SafeArea/SaveMenu"}) {
        EXPECT_TRUE(panels.contains(std::string(panel) + "/Frame")) << panel;
    }
    expectBackdropsOrInsideTheSafeArea(panels);

    // Puts the walker just below the elder and waits a moment, so that the confirm key finds
    // someone to talk to.
    world.walker().PlaceAt(engine::SceneObject::find("Elder Talk")->transform().position() + engine::Vec3{0, -1.4f, 0});
    world.test().stepSeconds(0.3);
    world.test().engine().input().pressKey(engine::KeyCode::Return);
    world.test().step();
    world.test().engine().input().releaseKey(engine::KeyCode::Return);
    world.test().stepSeconds(0.5);
    // Read without the hidden panels this time: the dialog box appears here only if the talk has
    // really opened it.
    const std::map<std::string, engine::Rect> talk = drawnByFittedCanvases();
    EXPECT_TRUE(talk.contains(std::string(kDialogBox) + "/Frame")) << "the elder speaks in the dialog box";
    expectBackdropsOrInsideTheSafeArea(talk);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WorldLayout, ::testing::ValuesIn(kLayoutShapes), shapeName);

// Screen size in pixels before and after the turn.
struct Turn {
    int fromWidth, fromHeight, toWidth, toHeight;
};

// The world ends with this function and the rectangles are returned by value, so the caller can
// build its own world afterwards. The check is an EXPECT because an ASSERT cannot be used in a
// function that returns a value.
std::map<std::string, engine::Rect> controlsOfAStartAt(int width, int height) {
    WorldFixture world(screenSized(width, height));
    EXPECT_TRUE(enterTheVillage(world));
    return drawnByFittedCanvases();
}

class WorldControlsAfterATurn : public ::testing::TestWithParam<Turn> {};

TEST_P(WorldControlsAfterATurn, AreTheControlsOfAStartAtThatSize) {
    const Turn turn = GetParam();
    // The reference is measured first, in a world that is gone before the one to be turned is
    // built.
    const std::map<std::string, engine::Rect> started = controlsOfAStartAt(turn.toWidth, turn.toHeight);

    WorldFixture world(screenSized(turn.fromWidth, turn.fromHeight));
    ASSERT_TRUE(enterTheVillage(world));
    turnScreen(turn.toWidth, turn.toHeight);
    // The controls need some frames to be laid out for the new size.
    world.test().stepSeconds(0.3);
    const std::map<std::string, engine::Rect> turned = drawnByFittedCanvases();

    // Just the two touch controls are compared. Both maps are asked for the key first, because
    // at() throws when it is missing and the message would not name the control.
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
                             // Gives names such as 1080x1920To1920x1080. Test names allow letters,
                             // digits and underscores, so words stand in for signs.
                             const Turn& t = info.param;
                             return std::to_string(t.fromWidth) + "x" + std::to_string(t.fromHeight) + "To" +
                                    std::to_string(t.toWidth) + "x" + std::to_string(t.toHeight);
                         });

}  // namespace
