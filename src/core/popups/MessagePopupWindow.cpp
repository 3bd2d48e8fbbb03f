/*
 * Gives the derived windows one call that fills both texts and one that binds all their closing
 * buttons to the same action.
 */
#include "core/popups/MessagePopupWindow.h"

#include "core/popups/PopupButtons.h"

namespace tunefall {

using namespace popup_buttons;

void MessagePopupWindow::SetMessage(const std::string& title, const std::string& message) {
    setText(titleText, title);
    setText(messageText, message);
}

void MessagePopupWindow::WireClosing(std::function<void()> action, const std::vector<Ref<Button>>& others) {
    std::vector<Ref<Button>> buttons{xCloseButton, mask};
    buttons.insert(buttons.end(), others.begin(), others.end());
    // Each button gets its own copy of the action; an unassigned one is skipped.
    for (const Ref<Button>& button : buttons) wire(button, action);
}

}  // namespace tunefall
