/*
 * Fills a message window from its options and routes four buttons to the caller's callbacks.
 * Initialize wires the buttons once to handlers that look up the stored callbacks, so a Show only
 * replaces what is stored. It has to run before the first Show, which may move the OK button.
 */
#include "core/popups/CommonPopupWindow.h"

#include "core/popups/PopupButtons.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<CommonPopupWindow>();
}  // namespace

using namespace popup_buttons;

void CommonPopupWindow::Initialize() {
    const Ref<CommonPopupWindow> self(this);
    wire(okButton, [self] { if (self) self->OnOkClicked(); });
    wire(cancelButton, [self] { if (self) self->OnCancelClicked(); });
    wire(mask, [self] { if (self) self->OnMaskClicked(); });
    wire(xCloseButton, [self] { if (self) self->OnXCloseClicked(); });
    setActive(overlayBg, false);
    // Remembers the authored place, since a lone OK button is moved away from it.
    if (okButtonContainer) okPosition_ = okButtonContainer->rectTransform()->anchoredPosition();
    BasePopupWindow::Initialize();
}

// A lone OK button sits in the middle of the window, not in its half of a pair.
void CommonPopupWindow::placeOkButton(bool alone) {
    if (!okButtonContainer || !okPosition_) return;
    // Only x changes: authored at (-150, 40), a lone button goes to (0, 40), and the next pair
    // puts it back at (-150, 40).
    okButtonContainer->rectTransform()->setAnchoredPosition(alone ? Vec2(0, okPosition_->y) : *okPosition_);
}

void CommonPopupWindow::Show(const std::string& title, const std::string& body, Options options) {
    setText(titleText, title);
    setText(bodyText, body);
    setActive(overlayBg, options.showOverlayBg);
    // Whether a callback exists is read before it is moved out, because a moved-from function
    // can't be relied on to tell.
    setActive(okButtonContainer, static_cast<bool>(options.onOK));
    onOkClicked = std::move(options.onOK);
    if (options.okTextKey) relabel(okButton, *options.okTextKey);
    setActive(cancelButtonContainer, static_cast<bool>(options.onCancel));
    placeOkButton(!options.onCancel);
    onCancelClicked = std::move(options.onCancel);
    if (options.cancelTextKey) relabel(cancelButton, *options.cancelTextKey);
    setActive(xCloseButtonContainer, static_cast<bool>(options.onXClose));
    // The mask is not hidden without a callback; a click on it then does nothing.
    onMaskClicked = std::move(options.onMask);
    onXCloseClicked = std::move(options.onXClose);
    BasePopupWindow::Show(options.pushBackKey);
}

}  // namespace tunefall
