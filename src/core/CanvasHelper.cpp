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
    for (const Ref<CanvasHelper>& helper : std::vector(*helpers)) {
        if (helper) helper->ApplySafeArea();
    }
}

void CanvasHelper::OnOrientationChanged() {
    lastOrientation = Screen::orientation();
    lastResolution = screenSize();
    isLandscape = landscape(*lastOrientation);
    onOrientationChange->raise();
}

void CanvasHelper::OnResolutionChanged() {
    const Vec2 size = screenSize();
    if (size == *lastResolution) return;
    lastResolution = size;
    isLandscape = size.y < size.x;
    onResolutionChange->raise();
}

void CanvasHelper::ApplySafeArea() {
    if (!safeAreaTransform || !rectTransform) return;
    const Rect area = Screen::safeArea();
    const Vec3 scale = rectTransform->lossyScale();
    const Vec2 size = rectTransform->rect().size();
    const float canvasWidth = size.x * scale.x;
    const float canvasHeight = size.y * scale.y;
    if (canvasWidth <= 0 || canvasHeight <= 0) return;
    safeAreaTransform->setAnchorMin({area.x / canvasWidth, area.y / canvasHeight});
    safeAreaTransform->setAnchorMax({area.xMax() / canvasWidth, area.yMax() / canvasHeight});
}

}  // namespace tunefall
