#pragma once
// A message with one button: OK, the close cross and the mask all hide the
// window (and then run the OK action of the form that takes one).
#include <functional>
#include <string>

#include "core/popups/BasePopupWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tunefall {

class SimpleMessagePopupWindow : public BasePopupWindow {
public:
    Ref<Button> okButton;
    Ref<Button> xCloseButton;
    Ref<Button> mask;
    Ref<Text> titleText;
    Ref<Text> messageText;

    void Initialize() override;
    using BasePopupWindow::Show;
    void Show(const std::string& title, const std::string& message, bool pushBackKey = true);
    // OK hides the window, then runs `onOk`.
    void Show(const std::string& title, const std::string& message, std::function<void()> onOk,
              bool pushBackKey = true);

    void OnOkClicked() { Hide(false); }

    static void describe(Schema<SimpleMessagePopupWindow>& s) {
        s.base<BasePopupWindow>()
            .field("okButton", &SimpleMessagePopupWindow::okButton)
            .field("xCloseButton", &SimpleMessagePopupWindow::xCloseButton)
            .field("mask", &SimpleMessagePopupWindow::mask)
            .field("titleText", &SimpleMessagePopupWindow::titleText)
            .field("messageText", &SimpleMessagePopupWindow::messageText);
    }
};

}  // namespace tunefall
