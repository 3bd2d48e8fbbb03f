/*
 * Shows a message at once and fills in its picture when the download finishes. Show starts
 * ImageLoad, which checks the address, waits for the reply, decodes it and hands the texture to
 * ShowPicture; a failure at any of these steps ends in PictureFailed. imageLoad_ holds the current
 * download, so it can be stopped by the next Show or by closing through a button.
 */
#include "core/popups/ImageMessagePopupWindow.h"

#include <cstdint>
#include <span>

#include "core/popups/PopupButtons.h"
#include "engine/http/Http.h"
#include "engine/http/WebAddress.h"
#include "engine/log/Log.h"
#include "engine/ui/LayoutElement.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<ImageMessagePopupWindow>();

void logDownloadFailure(const std::string& url) { Log::error("can't download imageURL: " + webOrigin(url)); }
}  // namespace

// No picture came: the window shows its message alone.
void ImageMessagePopupWindow::PictureFailed(const std::string& imageUrl) {
    logDownloadFailure(imageUrl);
    if (rawImage) rawImage->sceneObject().setActive(false);
}

using namespace popup_buttons;

void ImageMessagePopupWindow::Initialize() {
    const Ref<ImageMessagePopupWindow> self(this);
    WireClosing([self] { if (self) self->OnOkClicked(); }, {okButton});
    BasePopupWindow::Initialize();
}

void ImageMessagePopupWindow::Show(const std::string& title, const std::string& message, const std::string& imageName,
                                   bool newTrg, bool pushBackKey) {
    SetMessage(title, message);
    setActive(newIcon, newTrg);
    BasePopupWindow::Show(pushBackKey);
    // An earlier download is stopped first, or its late picture could appear under the new
    // message.
    if (imageLoad_.isRunning()) stopRoutine(imageLoad_);
    const bool hasPicture = !imageName.empty() && imageName != "0";
    // Also switches the image object back on after a failed picture had hidden it.
    if (rawImage) rawImage->sceneObject().setActive(hasPicture);
    if (hasPicture) imageLoad_ = startRoutine(ImageLoad(imageName));
}

void ImageMessagePopupWindow::OnOkClicked() {
    Hide(false);
    if (imageLoad_.isRunning()) stopRoutine(imageLoad_);
    // Dropped so that the next showing doesn't begin with the old picture.
    if (rawImage) rawImage->setTexture(nullptr);
}

// The address is taken by value because the routine goes on after Show has returned, when a
// reference could dangle.
Routine ImageMessagePopupWindow::ImageLoad(std::string imageUrl) {
    if (!isWebAddress(imageUrl)) {
        PictureFailed(imageUrl);
        co_return;
    }
    HttpRequest request = Http::get(imageUrl);
    co_await wait::done(request);
    // The result is a reference into the request, which lives in the routine until it ends, so the
    // bytes stay valid while they are decoded.
    const HttpResult& result = request.result();
    if (!result.ok()) {
        PictureFailed(imageUrl);
        co_return;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(result.body.data());
    auto texture = Texture2D::decode(std::span(bytes, result.body.size()));
    if (!texture) {
        PictureFailed(imageUrl);
        co_return;
    }
    // Hide can also be called without OnOkClicked, as Close does, and that doesn't stop the
    // download. The flag drops as soon as hiding begins, so a picture arriving during the slide
    // out is ignored.
    if (IsOpen()) ShowPicture(texture.value());
}

// The picture keeps its proportions at the width the layout gives it.
void ImageMessagePopupWindow::ShowPicture(std::shared_ptr<const Texture2D> texture) {
    if (!rawImage || !texture || texture->width() <= 0) return;
    rawImage->setTexture(texture);
    LayoutElement* layout = rawImage->getComponent<LayoutElement>();
    RectTransform* rect = rawImage->sceneObject().rectTransform();
    if (layout && rect) {
        // A texture of 1200 by 800 in a width of 600 gets the height 600 / 1200 * 800 = 400.
        layout->setPreferredHeight(rect->rect().width / static_cast<float>(texture->width()) *
                                   static_cast<float>(texture->height()));
    }
}

}  // namespace tunefall
