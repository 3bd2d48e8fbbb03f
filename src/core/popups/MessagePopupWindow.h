#pragma once
// What the question and message windows share: a title, a message, the close
// cross and the mask around the window.
#include <functional>
#include <string>
#include <vector>

#include "core/popups/BasePopupWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tunefall {

class MessagePopupWindow : public BasePopupWindow {
public:
    Ref<Button> xCloseButton;
    Ref<Button> mask;
    Ref<Text> titleText;
    Ref<Text> messageText;

    static void describe(Schema<MessagePopupWindow>& s) {
        s.base<BasePopupWindow>()
            .field("xCloseButton", &MessagePopupWindow::xCloseButton)
            .field("mask", &MessagePopupWindow::mask)
            .field("titleText", &MessagePopupWindow::titleText)
            .field("messageText", &MessagePopupWindow::messageText);
    }

protected:
    void SetMessage(const std::string& title, const std::string& message);
    // The close cross, the mask and `others` all run `action`, and only it.
    void WireClosing(std::function<void()> action, const std::vector<Ref<Button>>& others = {});
};

}  // namespace tunefall
