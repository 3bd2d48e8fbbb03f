/*
 * Wires the buttons once, in Initialize, to handlers that look up the stored actions when clicked,
 * so a new question only has to replace the two actions.
 */
#include "core/popups/YesNoPopupWindow.h"

#include "core/popups/PopupButtons.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<YesNoPopupWindow>();
}  // namespace

using namespace popup_buttons;

void YesNoPopupWindow::Initialize() {
    const Ref<YesNoPopupWindow> self(this);
    wire(yesButton, [self] { if (self) self->OnYesClicked(); });
    wire(noButton, [self] { if (self) self->OnNoClicked(); });
    WireClosing([self] { if (self) self->OnCloseClicked(); });
    BasePopupWindow::Initialize();
}

void YesNoPopupWindow::Show(const std::string& title, const std::string& message, std::function<void()> yesAction,
                            std::function<void()> noAction, bool pushBackKey) {
    SetMessage(title, message);
    // Both actions are overwritten even when the new ones are empty, so no answer to an earlier
    // question carries over.
    yesAction_ = std::move(yesAction);
    noAction_ = std::move(noAction);
    BasePopupWindow::Show(pushBackKey);
}

void YesNoPopupWindow::OnYesClicked() {
    // Without an action a click on yes does nothing and the window stays open.
    if (yesAction_) yesAction_();
}

void YesNoPopupWindow::OnNoClicked() {
    if (noAction_) {
        noAction_();
    } else {
        Hide(false);
    }
}

}  // namespace tunefall
