/*
 * Polls the published banner ratio and the canvas width each frame and lays out again only when
 * one of them has changed. onUpdate remembers both values before ApplyBannerHeight turns the ratio
 * into canvas units.
 */
#include "services/BannerArea.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace tunefall {

using namespace engine;

namespace {
const bool registered = ComponentType::registerType<BannerArea>();
}

void BannerArea::onCreate() {
    ins = this;
    sceneObject().setAsLastSibling();
}

void BannerArea::onUpdate() {
    const float ratio = *heightDevideWidth;
    const float width = canvasWidth();
    if (ratio == appliedRatio && width == appliedCanvasWidth_) return;
    appliedRatio = ratio;
    appliedCanvasWidth_ = width;
    ApplyBannerHeight(ratio);
}

// 0 without a canvas, so the width differs once a canvas is there and the layout runs then.
float BannerArea::canvasWidth() const {
    const Canvas* canvas = rootCanvasOf(sceneObject());
    return canvas ? canvas->sceneObject().rectTransform()->rect().width : 0;
}

void BannerArea::Show() { sceneObject().setActive(true); }

void BannerArea::Hide() { sceneObject().setActive(false); }

void BannerArea::ApplyBannerHeight(float ratio) {
    Canvas* canvas = rootCanvasOf(sceneObject());
    RectTransform* area = sceneObject().rectTransform();
    if (!canvas || !area) return;
    // A canvas 1000 wide and a ratio of 0.15 give 150; with the area at y 40 its height becomes
    // 190, and listed rectangles get a top offset of -150.
    const float bannerHeight = canvas->sceneObject().rectTransform()->rect().width * ratio;
    // The area's top edge may sit above the canvas (anchored y > 0); it reaches down to the banner's edge.
    area->setSizeDelta({area->sizeDelta().x, bannerHeight + area->anchoredPosition().y});
    for (const Ref<RectTransform>& listed : listReposition) {
        if (RectTransform* rect = listed.get()) rect->setOffsetMax({rect->offsetMax().x, -bannerHeight});
    }
}

}  // namespace tunefall
