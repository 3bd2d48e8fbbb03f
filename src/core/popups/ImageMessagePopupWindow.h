#pragma once
// A message with a picture downloaded from the web (a house banner's news,
// say): OK, the close cross and the mask hide the window and drop the
// picture. Only http and https pictures are downloaded; a picture that
// arrives after the window was hidden is never shown (the download belongs
// to the window and stops with it).
#include <string>

#include "core/popups/MessagePopupWindow.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RawImage.h"

namespace tunefall {

class ImageMessagePopupWindow : public MessagePopupWindow {
public:
    Ref<Button> okButton;
    Ref<RawImage> rawImage;
    Ref<SceneObject> newIcon;

    void Initialize() override;
    using BasePopupWindow::Show;
    // imageName "" or "0": no picture.
    void Show(const std::string& title, const std::string& message, const std::string& imageName, bool newTrg,
              bool pushBackKey = true);
    void OnOkClicked();

    static void describe(Schema<ImageMessagePopupWindow>& s) {
        s.base<MessagePopupWindow>()
            .field("okButton", &ImageMessagePopupWindow::okButton)
            .field("rawImage", &ImageMessagePopupWindow::rawImage)
            .field("newIcon", &ImageMessagePopupWindow::newIcon);
    }

private:
    Routine ImageLoad(std::string imageUrl);
    void ShowPicture(std::shared_ptr<const Texture2D> texture);
    void PictureFailed(const std::string& imageUrl);

    RoutineHandle imageLoad_;
};

}  // namespace tunefall
