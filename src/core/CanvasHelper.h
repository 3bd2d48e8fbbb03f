#pragma once
// Fits the canvas child named "SafeArea" to the screen's safe area and tells
// listeners when the orientation or the resolution changes (a change of
// resolution fits every "SafeArea" again first). The oldest live
// helper does the watching; the screen state it compares against is shared
// by all helpers and kept for the whole run.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RunLocal.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace tunefall {

using namespace engine;

class CanvasHelper : public Component {
public:
    static inline RunLocal<Event<>> onOrientationChange;
    static inline RunLocal<Event<>> onResolutionChange;
    static inline RunLocal<bool> isLandscape{false};
    static inline RunLocal<std::vector<Ref<CanvasHelper>>> helpers;
    static inline RunLocal<bool> screenStateKnown{false};
    static inline RunLocal<ScreenOrientation> lastOrientation{ScreenOrientation::Portrait};
    static inline RunLocal<Vec2> lastResolution;
    static inline RunLocal<Rect> lastSafeArea;

    Ref<Canvas> canvas;
    Ref<RectTransform> rectTransform;
    Ref<RectTransform> safeAreaTransform;

    static Vec2 GetCanvasSize();
    static Vec2 GetSafeAreaSize();
    static void OnSafeAreaChanged();
    static void OnOrientationChanged();
    static void OnResolutionChanged();
    void ApplySafeArea();

    static void describe(Schema<CanvasHelper>&) {}

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    static CanvasHelper* firstHelper();
    static Vec2 screenSize();
    static void applyEverySafeArea();
    Vec2 canvasPixelSize() const;
};

}  // namespace tunefall
