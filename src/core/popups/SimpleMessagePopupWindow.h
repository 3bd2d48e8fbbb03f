#pragma once
// A message with one button: OK, the close cross and the mask all hide the
// window (and then run the OK action of the form that takes one).
#include <functional>
#include <string>

#include "core/popups/MessagePopupWindow.h"

namespace tunefall {

class SimpleMessagePopupWindow : public MessagePopupWindow {
public:
    Ref<Button> okButton;

    void Initialize() override;
    using BasePopupWindow::Show;
    void Show(const std::string& title, const std::string& message, bool pushBackKey = true);
    // OK hides the window, then runs `onOk`.
    void Show(const std::string& title, const std::string& message, std::function<void()> onOk,
              bool pushBackKey = true);

    void OnOkClicked() { Hide(false); }

    static void describe(Schema<SimpleMessagePopupWindow>& s) {
        s.base<MessagePopupWindow>().field("okButton", &SimpleMessagePopupWindow::okButton);
    }
};

}  // namespace tunefall
