/*
 * Checks the nickname dialog in three parts: how a name's length is measured, what submitting a
 * name does, and which name is suggested. The fixture builds a small canvas with a toast holder,
 * so a rejected name can be observed as a toast in the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/popups/UserUpdateController.h"
#include "core/toasts/Toast.h"
#include "core/toasts/ToastHolder.h"
#include "engine/scene/SceneQueries.h"
#include "engine/ui/Canvas.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

struct Nickname : ::testing::Test {
    Nickname() {
        SceneObject* canvas = SceneObject::createUI("Canvas");
        canvas->addComponent<Canvas>();
        SceneObject::createUI("Toasts", canvas)->addComponent<ToastHolder>();
        dialog = SceneObject::createUI("Dialog", canvas);
        // Starts hidden so that Show has a visible effect to check.
        dialog->setActive(false);
        field = SceneObject::createUI("Field", canvas)->addComponent<InputField>();
        controller = SceneObject::create("Nickname")->addComponent<UserUpdateController>();
        // The references are set before the first step, so they are in place when the controller
        // gets its first frame.
        controller->container = dialog;
        controller->inputText = field;
        test.step();
    }
    std::size_t toastCount() { return findAll<Toast>().size(); }

    TestEngine test{tunefall::test::withGameAssets()};
    SceneObject* dialog = nullptr;
    InputField* field = nullptr;
    UserUpdateController* controller = nullptr;
};

}  // namespace

// The cases pin both ends of the allowed range: 4 is refused, 5 and 20 pass, 21 is refused. Bytes
// would give wrong answers, as the accented letters take two or three each. The decomposed name
// holds six code points as typed, but u and the horn compose into one, leaving 5.
TEST_F(Nickname, LengthsAreCountedInCodePointsOfTheComposedName) {
    struct Case {
        std::string name;
        std::size_t length;
        bool allowed;
    };
    const std::vector<Case> cases{
        {"Minh", 4, false},
        {"Hương", 5, true},
        {"Hu\xCC\x9B\xC6\xA1ng", 5, true},  // "Hương" typed as u + combining horn
        {"Trần Thị Ngọc Ánh", 17, true},
        {"Nguyễn Hoàng Bảo Ngân", 21, false},
        {"Nguyễn Hoàng Bảo Anh", 20, true},
        {"abcdefghijklmnopqrstu", 21, false},
        {"", 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserUpdateController::NameLength(c.name), c.length) << c.name;
        EXPECT_EQ(UserUpdateController::IsNameLengthAllowed(c.name), c.allowed) << c.name;
    }
}

TEST_F(Nickname, ANameOfTheWrongLengthShowsTheToastAndAGoodOneDoesNothing) {
    field->setText("Lan");
    controller->UpdateUserName();
    ASSERT_EQ(toastCount(), 1u);
    EXPECT_EQ(findAll<Toast>().front()->infoText, UserUpdateController::kLengthToast);
    // Long enough for the first toast to be gone, so the count of 0 below covers the second call
    // alone.
    test.stepSeconds(2.6);
    field->setText("Ngọc Lan");
    controller->UpdateUserName();
    EXPECT_EQ(toastCount(), 0u);
}

TEST_F(Nickname, ShowSuggestsPlayerAndTheStartOfTheId) {
    controller->Show("abcd");
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_EQ(field->text(), "Playerabcd");
    // Ten characters of the id are kept, so the suggestion is 6 + 10 = 16 long and within the
    // limit of 20. A shorter id is used whole.
    controller->Show("0123456789ABCDEF");
    EXPECT_EQ(field->text(), "Player0123456789");
    controller->Hide();
    EXPECT_FALSE(dialog->activeSelf());
}
