/*
 * Builds the banner as an overlay canvas whose full-width child is named "Strip", and the later
 * calls find that child again by this name, so a rename must reach all of them. The component sits
 * on the canvas root, while height, visibility and position are set on the strip. In every update
 * the strip is moved back to the edge of the safe area.
 */
#include "platform/DesktopBannerStrip.h"

#include <algorithm>

#include "engine/object/RectTransform.h"
#include "engine/render/Screen.h"
#include "platform/DesktopAdWidgets.h"

namespace tunefall {

using namespace engine;
using namespace adwidgets;

namespace {
const bool registered = ComponentType::registerType<DesktopBannerStrip>();
}

DesktopBannerStrip* DesktopBannerStrip::make(BannerPosition position, float heightPixels) {
    SceneObject* root = makeOverlayCanvas("DesktopBanner", kSortingOrder, false);
    root->dontDestroyOnLoad();
    const bool top = position == BannerPosition::Top;
    SceneObject* strip = makeRect("Strip", *root, {0, top ? 1.f : 0.f}, {1, top ? 1.f : 0.f}, {0, heightPixels});
    // The pivot lies on the same edge as the anchors, so a new height grows the strip away from
    // that edge.
    strip->rectTransform()->setPivot({0.5f, top ? 1.f : 0.f});
    addImage(*strip, Color{0.96f, 0.93f, 0.82f, 1}, true);
    addLabel(*makeRect("Label", *strip, {0, 0}, {1, 1}), "Quảng cáo · Banner", 10, Color{0.2f, 0.2f, 0.25f, 1}, true);
    DesktopBannerStrip* banner = root->addComponent<DesktopBannerStrip>();
    banner->top_ = top;
    banner->setHeight(heightPixels);
    banner->fitToTheSafeArea();
    return banner;
}

void DesktopBannerStrip::setHeight(float heightPixels) {
    SceneObject* strip = sceneObject().findChild("Strip");
    if (!strip) return;
    strip->rectTransform()->setSizeDelta({0, heightPixels});
    if (Text* caption = strip->getComponentInChildren<Text>()) {
        // A 50 pixel strip gets size 20; below 25 pixels the minimum of 10 holds.
        caption->setFontSize(std::max(static_cast<int>(heightPixels * 0.4f), 10));
    }
}

void DesktopBannerStrip::onUpdate() { fitToTheSafeArea(); }

// The strip's edge meets the safe area's edge, the notch or home bar beside it.
void DesktopBannerStrip::fitToTheSafeArea() {
    SceneObject* strip = sceneObject().findChild("Strip");
    if (!strip) return;
    const Rect area = Screen::safeArea();
    // With a screen 2400 high and a safe area ending at 2300, the top inset is -100 and moves the
    // strip down.
    const float inset = top_ ? area.yMax() - float(Screen::height()) : area.y;
    strip->rectTransform()->setAnchoredPosition({0, inset});
}

void DesktopBannerStrip::setVisible(bool visible) {
    if (SceneObject* strip = sceneObject().findChild("Strip")) strip->setActive(visible);
}

bool DesktopBannerStrip::visible() const {
    SceneObject* strip = sceneObject().findChild("Strip");
    return strip && strip->activeSelf();
}

void DesktopBannerStrip::remove() { Object::destroy(&sceneObject()); }

}  // namespace tunefall
