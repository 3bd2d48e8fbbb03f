#pragma once
// The general message window: a title, a body, and up to three buttons (OK,
// cancel, a close cross), each shown only when its callback is given, plus
// the dimmed mask around the window. The buttons do not hide the window:
// the caller's callbacks do.
#include <functional>
#include <optional>
#include <string>

#include "core/popups/BasePopupWindow.h"
#include "engine/math/Vec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tunefall {

class CommonPopupWindow : public BasePopupWindow {
public:
    static constexpr const char* NOTICE_TITLE = "Notice";
    static constexpr const char* ERROR_TITLE = "Error";
    static constexpr const char* OK_TEXT = "OK";
    static constexpr const char* YES_TEXT = "Yes";
    static constexpr const char* NO_TEXT = "No";

    using Callback = std::function<void()>;

    struct Options {
        Callback onOK;
        Callback onCancel;
        Callback onMask;
        Callback onXClose;
        // Labels that replace the authored ones of the two buttons.
        std::optional<std::string> okTextKey;
        std::optional<std::string> cancelTextKey;
        bool pushBackKey = true;
        bool showOverlayBg = false;
    };

    Ref<Text> titleText;
    Ref<Text> bodyText;
    Ref<SceneObject> overlayBg;
    Ref<SceneObject> okButtonContainer;
    Ref<SceneObject> cancelButtonContainer;
    Ref<SceneObject> xCloseButtonContainer;
    Ref<Button> okButton;
    Ref<Button> cancelButton;
    Ref<Button> mask;
    Ref<Button> xCloseButton;

    Text* BodyText() const { return bodyText.get(); }

    void Initialize() override;
    using BasePopupWindow::Show;
    void Show(const std::string& title, const std::string& body, Options options);

    void OnOkClicked() { invoke(onOkClicked); }
    void OnCancelClicked() { invoke(onCancelClicked); }
    void OnMaskClicked() { invoke(onMaskClicked); }
    void OnXCloseClicked() { invoke(onXCloseClicked); }

    static void describe(Schema<CommonPopupWindow>& s) {
        s.base<BasePopupWindow>()
            .field("titleText", &CommonPopupWindow::titleText)
            .field("bodyText", &CommonPopupWindow::bodyText)
            .field("overlayBg", &CommonPopupWindow::overlayBg)
            .field("okButtonContainer", &CommonPopupWindow::okButtonContainer)
            .field("cancelButtonContainer", &CommonPopupWindow::cancelButtonContainer)
            .field("xCloseButtonContainer", &CommonPopupWindow::xCloseButtonContainer)
            .field("okButton", &CommonPopupWindow::okButton)
            .field("cancelButton", &CommonPopupWindow::cancelButton)
            .field("mask", &CommonPopupWindow::mask)
            .field("xCloseButton", &CommonPopupWindow::xCloseButton);
    }

private:
    void placeOkButton(bool alone);
    static void invoke(const Callback& callback) {
        if (callback) callback();
    }

    std::optional<Vec2> okPosition_;  // as authored, beside the cancel button
    Callback onOkClicked;
    Callback onCancelClicked;
    Callback onMaskClicked;
    Callback onXCloseClicked;
};

}  // namespace tunefall
