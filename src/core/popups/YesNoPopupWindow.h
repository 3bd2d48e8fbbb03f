#pragma once
// A question with two answers. Yes runs its action and leaves the window to
// it; no runs its action, or hides the window when it has none; the close
// cross and the mask hide it.
#include <functional>
#include <string>

#include "core/popups/MessagePopupWindow.h"

namespace tunefall {

class YesNoPopupWindow : public MessagePopupWindow {
public:
    Ref<Button> yesButton;
    Ref<Button> noButton;

    void Initialize() override;
    using BasePopupWindow::Show;
    void Show(const std::string& title, const std::string& message, std::function<void()> yesAction,
              std::function<void()> noAction, bool pushBackKey = true);

    void OnYesClicked();
    void OnNoClicked();
    void OnCloseClicked() { Hide(false); }

    static void describe(Schema<YesNoPopupWindow>& s) {
        s.base<MessagePopupWindow>()
            .field("yesButton", &YesNoPopupWindow::yesButton)
            .field("noButton", &YesNoPopupWindow::noButton);
    }

private:
    std::function<void()> yesAction_;
    std::function<void()> noAction_;
};

}  // namespace tunefall
