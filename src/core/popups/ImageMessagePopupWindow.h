#pragma once
// A message with a picture downloaded from the web (a house banner's news,
// say): OK, the close cross and the mask hide the window and drop the
// picture. Only http and https pictures are downloaded; a picture that
// arrives after the window was hidden is never shown (the download belongs
// to the window and stops with it).
#include <string>

#include "core/popups/BasePopupWindow.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace tunefall {

class ImageMessagePopupWindow : public BasePopupWindow {
public:
    Ref<Button> okButton;
    Ref<Button> xCloseButton;
    Ref<Button> mask;
    Ref<RawImage> rawImage;
    Ref<SceneObject> newIcon;
    Ref<Text> titleText;
    Ref<Text> messageText;

    void Initialize() override;
    using BasePopupWindow::Show;
    // imageName "" or "0": no picture.
    void Show(const std::string& title, const std::string& message, const std::string& imageName, bool newTrg,
              bool pushBackKey = true);
    void OnOkClicked();

    static void describe(Schema<ImageMessagePopupWindow>& s) {
        s.base<BasePopupWindow>()
            .field("okButton", &ImageMessagePopupWindow::okButton)
            .field("xCloseButton", &ImageMessagePopupWindow::xCloseButton)
            .field("mask", &ImageMessagePopupWindow::mask)
            .field("rawImage", &ImageMessagePopupWindow::rawImage)
            .field("newIcon", &ImageMessagePopupWindow::newIcon)
            .field("titleText", &ImageMessagePopupWindow::titleText)
            .field("messageText", &ImageMessagePopupWindow::messageText);
    }

private:
    Routine ImageLoad(std::string imageUrl);
    void ShowPicture(std::shared_ptr<const Texture2D> texture);
    void PictureFailed(const std::string& imageUrl);

    RoutineHandle imageLoad_;
};

}  // namespace tunefall
