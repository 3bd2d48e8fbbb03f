/*
 * Sends the OK button and the other closing controls to one handler that hides the window, and
 * lets a caller hang a further action on OK.
 */
#include "core/popups/SimpleMessagePopupWindow.h"

#include "core/popups/PopupButtons.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<SimpleMessagePopupWindow>();
}  // namespace

using namespace popup_buttons;

void SimpleMessagePopupWindow::Initialize() {
    const Ref<SimpleMessagePopupWindow> self(this);
    WireClosing([self] { if (self) self->OnOkClicked(); }, {okButton});
    BasePopupWindow::Initialize();
}

void SimpleMessagePopupWindow::Show(const std::string& title, const std::string& message, bool pushBackKey) {
    SetMessage(title, message);
    BasePopupWindow::Show(pushBackKey);
}

void SimpleMessagePopupWindow::Show(const std::string& title, const std::string& message, std::function<void()> onOk,
                                    bool pushBackKey) {
    const Ref<SimpleMessagePopupWindow> self(this);
    // Wired before the caller's action is added, so the window hides first. The handler tests its
    // Ref at the click, in case the window is gone by then.
    wire(okButton, [self] { if (self) self->OnOkClicked(); });
    if (okButton && onOk) okButton->onClick().addListener(std::move(onOk));
    // The bool as third argument picks the overload without an action.
    Show(title, message, pushBackKey);
}

}  // namespace tunefall
