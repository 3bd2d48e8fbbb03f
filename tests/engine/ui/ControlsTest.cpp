/*
 * Drives sliders, toggles and input fields through simulated touches and key input and checks
 * their values, visuals and change notifications. The fixture puts each control on an image at a
 * known pixel rect, so a tap at a pixel position reaches it by the normal event path. Touches are
 * queued with touch() and take effect in the following process(), while type() sends one frame of
 * keyboard input. Listeners append to local vectors, which lets a test check how often a control
 * notified as well as its final value.
 */
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "UiTestScene.h"

using namespace engine;
using tunefall::test::UiTestScene;

namespace {

struct Controls : ::testing::Test {
    UiTestScene ui;

    // The image comes first: it gives the object its rect and something for the raycast to hit.
    template <class T>
    T* control(const char* name, Rect pixels) {
        return ui.image(name, pixels)->sceneObject().template addComponent<T>();
    }
    // One call is one processed frame, so two backspaces need two calls.
    void type(std::string_view text, bool backspace = false, bool submit = false) {
        NavigationInput keys;
        keys.text = text;
        keys.backspace = backspace;
        keys.submit = submit;
        ui.process(keys);
    }
};

}  // namespace

TEST_F(Controls, SliderWholeNumbersRoundAndClamp) {
    // Of the four assignments two notify: 3.4 becomes 3, and 42 is clamped to 10. The last one
    // rounds 7.6 to 8 silently, so the value and the last recorded change differ on purpose.
    auto* slider = control<Slider>("Volume", {0, 0, 1000, 50});
    slider->setMaxValue(10);
    slider->setWholeNumbers(true);
    std::vector<float> changes;
    slider->onValueChanged().addListener([&](float v) { changes.push_back(v); });
    slider->setValue(3.4f);
    slider->setValue(3.2f);  // rounds to the same value: no change
    slider->setValue(42);
    slider->setValueWithoutNotify(7.6f);
    EXPECT_FLOAT_EQ(slider->value(), 8);
    EXPECT_EQ(changes, (std::vector<float>{3, 10}));
}

TEST_F(Controls, SliderFollowsPressAndDragAndMovesItsFillAndHandle) {
    auto* slider = control<Slider>("Progress", {0, 0, 1000, 50});
    SceneObject* fill = SceneObject::createUI("Fill", &slider->sceneObject());
    SceneObject* handle = SceneObject::createUI("Handle", &slider->sceneObject());
    slider->setFillRect(fill->rectTransform());
    slider->setHandleRect(handle->rectTransform());
    slider->setMaxValue(100);

    // The rect is 1000 pixels wide and starts at 0, so x = 250 is a quarter of the way: 25 out of
    // 100.
    ui.touch(0, {250, 25}, TouchPhase::Began);
    ui.process();
    EXPECT_NEAR(slider->value(), 25, 1e-3f);
    ui.touch(0, {253, 25}, TouchPhase::Moved);  // sliders follow under the drag threshold
    ui.process();
    EXPECT_NEAR(slider->value(), 25.3f, 1e-3f);
    // Past the right end of the slider. The drag goes on outside the rect, and the release
    // position still counts: lifting at x = 800 leaves 80.
    ui.touch(0, {1500, 25}, TouchPhase::Moved);
    ui.process();
    ui.touch(0, {800, 25}, TouchPhase::Ended);
    ui.process();
    EXPECT_NEAR(slider->value(), 80, 1e-3f);
    // The slider moves its visuals through their anchors, using the normalised value 80 / 100.
    EXPECT_NEAR(fill->rectTransform()->anchorMax().x, 0.8f, 1e-5f);
    EXPECT_NEAR(handle->rectTransform()->anchorMin().x, 0.8f, 1e-5f);

    // The direction flips the mapping: x = 900 is 0.9 from the left but 0.1 from the right, hence
    // 10.
    slider->setDirection(Slider::Direction::RightToLeft);
    ui.tap({900, 25});
    EXPECT_NEAR(slider->value(), 10, 1e-3f);
}

TEST_F(Controls, ToggleGroupKeepsOneOn) {
    auto* group = SceneObject::createUI("Tabs", ui.canvasObject)->addComponent<ToggleGroup>();
    auto* a = control<Toggle>("A", {0, 0, 100, 100});
    auto* b = control<Toggle>("B", {200, 0, 100, 100});
    Image* check = ui.image("Check", {0, 0, 50, 50}, &a->sceneObject());
    a->setGraphic(check);
    // Assigning the graphic syncs it with the toggle, which starts off.
    EXPECT_FALSE(check->enabled());
    a->setGroup(group);
    b->setGroup(group);
    std::vector<bool> aChanges;
    a->onValueChanged().addListener([&](bool on) { aChanges.push_back(on); });

    ui.tap({50, 50});
    EXPECT_TRUE(a->isOn());
    EXPECT_TRUE(check->enabled());
    ui.tap({50, 50});  // the only one on stays on
    EXPECT_TRUE(a->isOn());
    ui.tap({250, 50});
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(check->enabled());
    // The second tap on A changed nothing, so it must not notify either. The final false comes
    // from the group switching A off when B went on.
    EXPECT_EQ(aChanges, (std::vector<bool>{true, false}));

    // With this set, tapping the toggle that is on may leave the group with none on.
    group->setAllowSwitchOff(true);
    ui.tap({250, 50});
    EXPECT_FALSE(group->anyTogglesOn());
}

TEST_F(Controls, InputFieldTakesUtf8AndBackspaceRemovesOneCodePoint) {
    auto* field = control<InputField>("Name", {0, 0, 600, 80});
    auto* shown = SceneObject::createUI("Text", &field->sceneObject())->addComponent<Text>();
    auto* hint = SceneObject::createUI("Hint", &field->sceneObject())->addComponent<Text>();
    field->setTextComponent(shown);
    field->setPlaceholder(hint);
    field->setCharacterLimit(4);
    std::vector<std::string> edits, ends;
    field->onValueChanged().addListener([&](std::string t) { edits.push_back(t); });
    field->onEndEdit().addListener([&](std::string t) { ends.push_back(t); });

    // Text that arrives without focus is dropped, not kept for later, and raises no change event.
    type("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");
    ui.tap({300, 40});
    ASSERT_TRUE(field->isFocused());
    type("Tiế");
    EXPECT_EQ(field->text(), "Tiế");
    EXPECT_EQ(shown->text(), "Tiế");
    EXPECT_FALSE(hint->enabled());
    // Three code points are there already, so one "n" fits and the other two are cut.
    type("nnn");  // four code points at most
    EXPECT_EQ(field->text(), "Tiến");
    type("", true);
    type("", true);
    EXPECT_EQ(field->text(), "Ti");  // "ế" is three bytes, one code point
    // Submit ends the editing: it drops the focus and reports the final text once through
    // onEndEdit, without another value change.
    type("", false, true);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(edits, (std::vector<std::string>{"Tiế", "Tiến", "Tiế", "Ti"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"Ti"}));
}

TEST_F(Controls, IntegerFieldKeepsDigitsAndALeadingMinus) {
    auto* field = control<InputField>("Count", {0, 0, 600, 80});
    field->setContentType(InputField::ContentType::IntegerNumber);
    // Text set from code is filtered too: the "a" goes, and so does the second minus because it is
    // not at the front.
    field->setText("-12a3-4");
    EXPECT_EQ(field->text(), "-1234");
    ui.tap({300, 40});
    ui.tap({900, 900});  // pressing elsewhere ends editing
    EXPECT_FALSE(field->isFocused());
}
