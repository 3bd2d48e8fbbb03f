/*
 * Places objects under a parent, sizes images by their sprite's proportions and fills raw images
 * from the network. Spawn instantiates a template and leaves all placement to PlaceUnder.
 * ImageLoad is a coroutine that waits twice, for the download and then for the decoding, and
 * reports through one of its two callbacks.
 */
#include "core/UIObjectUtils.h"

#include "core/AlphaLoading.h"
#include "core/CommonUtils.h"
#include "engine/graphics/Texture2D.h"
#include "engine/http/Http.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"

namespace tunefall {
namespace {

// The loading overlay for the length of a download, ended also when the
// routine is cut short (its owner destroyed), so the screen never stays covered.
class LoadingOverlayWhile {
public:
    explicit LoadingOverlayWhile(bool show) : shown_(show) {
        if (shown_) AlphaLoading::Instance()->StartLoading();
    }
    // Covers every exit from the routine; after an explicit end() it does nothing, because shown_
    // is already false.
    ~LoadingOverlayWhile() { end(); }
    LoadingOverlayWhile(const LoadingOverlayWhile&) = delete;
    LoadingOverlayWhile& operator=(const LoadingOverlayWhile&) = delete;

    void end() {
        if (!shown_) return;
        shown_ = false;
        if (AlphaLoading* overlay = AlphaLoading::instance->get()) overlay->EndLoading();
    }

private:
    bool shown_;
};

// Anchors at (0,0) and (1,1), each within about 0.00001, since the squared distance is compared.
bool isFullStretch(const RectTransform& rect) {
    Vec2 min = rect.anchorMin();
    Vec2 max = rect.anchorMax() - Vec2{1, 1};
    return min.sqrMagnitude() < 1e-10f && max.sqrMagnitude() < 1e-10f;
}

}  // namespace

SceneObject* UIObjectUtils::Spawn(const Template& source, Vec3 position, Vec3 scale, SceneObject* parent,
                                  bool worldPositionStays) {
    SceneObject* object = instantiate(source, Vec3::zero());
    return PlaceUnder(object, position, scale, parent, worldPositionStays);
}

SceneObject* UIObjectUtils::PlaceUnder(SceneObject* obj, Vec3 position, Vec3 scale, SceneObject* parent,
                                       bool worldPositionStays) {
    if (!obj) return nullptr;
    // Parent first: the local scale and position set below then replace whatever re-parenting
    // worked out for them.
    obj->setParent(parent, worldPositionStays);
    obj->transform().setLocalScale(scale);
    if (RectTransform* rect = obj->rectTransform()) {
        rect->setAnchoredPosition3D(position);
        if (isFullStretch(*rect)) rect->setSizeDelta({0, 0});
    } else {
        obj->transform().setLocalPosition(position);
    }
    return obj;
}

void UIObjectUtils::FitHeightToSprite(Image* image) {
    if (!image || !image->sprite()) return;
    Vec2 size = image->sprite()->size();
    // Also keeps a zero height out of the division. A 400x200 sprite on a 300 wide image gives a
    // height of 300 * 200 / 400 = 150.
    if (size.y <= 0 || size.x / size.y <= 1) return;
    RectTransform* rect = image->rectTransform();
    if (!rect) return;
    float width = rect->rect().width;
    rect->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, width * size.y / size.x);
}

// The url is taken by value so that the coroutine owns it across its waits.
Routine UIObjectUtils::ImageLoad(RawImage* rawImage, std::string url, std::function<void()> onComplete,
                                 std::function<void()> onFail, bool showLoading) {
    // The image may be destroyed during either wait, so it is held by Ref and tested again before
    // use.
    Ref<RawImage> target = rawImage;
    HttpRequest request = Http::get(url);
    LoadingOverlayWhile loading(showLoading);
    co_await wait::done(request);
    // The overlay covers the download only, not the decoding.
    loading.end();
    const HttpResult& result = request.result();
    if (!result.ok()) {
        CommonUtils::SafeInvoke(onFail);
        co_return;
    }
    auto decoding = Texture2D::decodeInBackground(result.body);
    co_await wait::done(decoding);
    if (!decoding.result()) {
        Log::warning("Image not loaded :: " + decoding.result().error());
        CommonUtils::SafeInvoke(onFail);
        co_return;
    }
    const std::shared_ptr<Texture2D>& texture = decoding.result().value();
    // With the image gone the texture is dropped, yet onComplete still runs.
    if (target) {
        target->setTexture(texture);
        if (auto* layout = target->getComponent<LayoutElement>(); layout && target->rectTransform()) {
            float width = target->rectTransform()->rect().width;
            // A 600 wide image showing a 1200x800 texture prefers a height of 400.
            layout->setPreferredHeight(width / texture->width() * texture->height());
        }
    }
    CommonUtils::SafeInvoke(onComplete);
}

}  // namespace tunefall
