#include "core/CanvasHelper.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<CanvasHelper>();

bool landscape(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

}  // namespace

Vec2 CanvasHelper::screenSize() { return {float(Screen::width()), float(Screen::height())}; }

CanvasHelper* CanvasHelper::firstHelper() {
    for (const Ref<CanvasHelper>& helper : *helpers) {
        if (helper) return helper.get();
    }
    return nullptr;
}

void CanvasHelper::onCreate() {
    auto& all = *helpers;
    if (std::find(all.begin(), all.end(), Ref<CanvasHelper>(this)) == all.end()) all.push_back(this);
    canvas = sceneObject().getComponent<Canvas>();
    rectTransform = dynamic_cast<RectTransform*>(&transform());
    SceneObject* child = sceneObject().findChild("SafeArea");
    safeAreaTransform = child ? dynamic_cast<RectTransform*>(&child->transform()) : nullptr;
    if (!*screenStateKnown) {
        lastOrientation = Screen::orientation();
        lastResolution = screenSize();
        lastSafeArea = Screen::safeArea();
        screenStateKnown = true;
    }
}

void CanvasHelper::onStart() { ApplySafeArea(); }

void CanvasHelper::onDestroy() {
    std::erase_if(*helpers, [this](const Ref<CanvasHelper>& helper) { return !helper || helper.get() == this; });
}

void CanvasHelper::onUpdate() {
    if (firstHelper() != this) return;
    if (!Application::isMobilePlatform()) {
        if (screenSize() != *lastResolution) OnResolutionChanged();
        return;
    }
    if (Screen::orientation() != *lastOrientation) OnOrientationChanged();
    if (Screen::safeArea() != *lastSafeArea) OnSafeAreaChanged();
}

Vec2 CanvasHelper::GetCanvasSize() {
    CanvasHelper* first = firstHelper();
    if (!first || !first->rectTransform) {
        Log::error("CanvasHelper: no canvas is registered");
        return {};
    }
    return first->rectTransform->rect().size();
}

Vec2 CanvasHelper::GetSafeAreaSize() {
    for (const Ref<CanvasHelper>& helper : *helpers) {
        if (helper && helper->safeAreaTransform) return helper->safeAreaTransform->rect().size();
    }
    return GetCanvasSize();
}

void CanvasHelper::OnSafeAreaChanged() {
    const Rect area = Screen::safeArea();
    if (area == *lastSafeArea) return;
    lastSafeArea = area;
    applyEverySafeArea();
}

void CanvasHelper::OnOrientationChanged() {
    lastOrientation = Screen::orientation();
    lastResolution = screenSize();
    isLandscape = landscape(*lastOrientation);
    onOrientationChange->raise();
}

// The safe area is in pixels of a screen that has just changed, so every
// helper fits its child again, as a start at this size would.
void CanvasHelper::OnResolutionChanged() {
    const Vec2 size = screenSize();
    if (size == *lastResolution) return;
    lastResolution = size;
    isLandscape = size.y < size.x;
    applyEverySafeArea();
    onResolutionChange->raise();
}

void CanvasHelper::applyEverySafeArea() {
    for (const Ref<CanvasHelper>& helper : std::vector(*helpers)) {
        if (helper) helper->ApplySafeArea();
    }
}

// A screen canvas covers the screen whatever its transform says at this
// moment (a stage being scaled to the camera, a layout not yet made this
// frame), so its pixel rectangle is the screen's.
Vec2 CanvasHelper::canvasPixelSize() const {
    const Canvas* own = canvas.get();
    if (own && own->isRootCanvas() && own->renderMode() != Canvas::RenderMode::WorldSpace) return screenSize();
    const Vec3 scale = rectTransform->lossyScale();
    const Vec2 size = rectTransform->rect().size();
    return {size.x * scale.x, size.y * scale.y};
}

void CanvasHelper::ApplySafeArea() {
    if (!safeAreaTransform || !rectTransform) return;
    const Rect area = Screen::safeArea();
    const Vec2 pixels = canvasPixelSize();
    if (pixels.x <= 0 || pixels.y <= 0) return;
    // A safe area reaching past the screen (one set for another size) is
    // cut to it, so nothing is laid out off screen.
    const auto fraction = [](float at, float of) { return std::clamp(at / of, 0.0f, 1.0f); };
    safeAreaTransform->setAnchorMin({fraction(area.x, pixels.x), fraction(area.y, pixels.y)});
    safeAreaTransform->setAnchorMax({fraction(area.xMax(), pixels.x), fraction(area.yMax(), pixels.y)});
}

}  // namespace tunefall
