/*
 * Turns a fraction into a bar width, at once or animated, and optionally stores it.
 */
#include "rhythm/ProgressBar.h"

#include <algorithm>

#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<ProgressBar>();
}

void ProgressBar::onStart() {
    if (progressBar) progressBar->setPivot({0, 0.5f});
    if (!isSaveLastValue) return;
    // Bars on objects of the same name would share one stored value.
    if (saveName.empty()) saveName = sceneObject().name();
    UpdateProgressStar(Prefs::getFloat(saveName, 0), false);
}

void ProgressBar::UpdateProgressStar(float newValue, bool animate) {
    value = newValue;
    if (RectTransform* bar = progressBar.get()) {
        // With widths 1080 and 60, 0.5 gives 540 and 0.01 gives 10.8, raised to 60. The inner max
        // keeps the bounds in the order std::clamp requires.
        const float width = std::clamp(progressWidth * value, minWidth, std::max(minWidth, progressWidth));
        const Vec2 size{width, bar->sizeDelta().y};
        Tweens::kill(bar);
        if (animate) {
            Tweens::sizeDelta(*bar, size, animateTime);
        } else {
            bar->setSizeDelta(size);
        }
    }
    if (isSaveLastValue) SaveProgress();
}

void ProgressBar::SaveProgress() {
    Prefs::setFloat(saveName, value);
    Prefs::save();
}

}  // namespace tunefall
