/*
 * Compares the screen's shape with the reference and sets the scaler's match to 0 or 1. Creation,
 * enabling and each update all go through ApplyMatch, which returns early while the size is
 * unchanged.
 */
#include "core/CanvasScaleMatchModifier.h"

#include "engine/object/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<CanvasScaleMatchModifier>();
}

Vec2 CanvasScaleMatchModifier::GetScreenSize() { return {float(Screen::width()), float(Screen::height())}; }

void CanvasScaleMatchModifier::onCreate() {
    // Must come before ApplyMatch, which records the size even without a scaler and would then
    // skip it next time.
    scaler = sceneObject().getComponent<CanvasScaler>();
    ApplyMatch();
}

void CanvasScaleMatchModifier::onEnable() { ApplyMatch(); }

void CanvasScaleMatchModifier::onUpdate() { ApplyMatch(); }

void CanvasScaleMatchModifier::ApplyMatch() {
    const Vec2 screen = GetScreenSize();
    if (screen.x == lastWidth && screen.y == lastHeight) return;
    lastWidth = screen.x;
    lastHeight = screen.y;
    if (!scaler) return;
    scaler->setMatch(0);
    // Single precision on purpose: an exact 9:16 screen gives the reference
    // height and keeps matching the width.
    const float heightAtReferenceWidth = 640.0f * screen.y / screen.x;
    // A 1536 x 2048 screen gives 853.3, below the reference, so match becomes 1; 1080 x 2340 gives
    // 1386.7 and stays at 0.
    if (kReferenceHeight > heightAtReferenceWidth) scaler->setMatch(1);
    Canvas::forceUpdateCanvases();
}

}  // namespace tunefall
