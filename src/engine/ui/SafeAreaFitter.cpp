/*
 * Stretches rectangles over the safe area by turning its edges into anchors, as fractions of the
 * screen size. A fitter joins the live list and is fitted when enabled, and fitAll refits it until
 * it is disabled.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/object/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/ui/LiveList.h"

namespace engine {
namespace {
const bool registered = ComponentType::registerType<SafeAreaFitter>();
LiveList<SafeAreaFitter> liveFitters;
}  // namespace

void SafeAreaFitter::onEnable() {
    liveFitters.add(this);
    fit({float(Screen::width()), float(Screen::height())});
}

void SafeAreaFitter::onDisable() { liveFitters.remove(this); }

void SafeAreaFitter::fitAll(Vec2 screen) {
    for (SafeAreaFitter* fitter : liveFitters.items()) fitter->fit(screen);
}

void SafeAreaFitter::fit(Vec2 screen) const {
    RectTransform* rect = rectTransform();
    if (!rect || screen.x <= 0 || screen.y <= 0) return;
    const Rect safe = Screen::safeArea();
    // On a 1000 wide screen, a safe area from x 50 to 950 gives anchors 0.05 and 0.95.
    rect->setAnchorMin({safe.x / screen.x, safe.y / screen.y});
    rect->setAnchorMax({safe.xMax() / screen.x, safe.yMax() / screen.y});
    rect->setSizeDelta({0, 0});
    rect->setAnchoredPosition({0, 0});
}

}  // namespace engine
