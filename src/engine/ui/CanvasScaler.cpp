/*
 * Turns the scaler's settings into a scale factor, falling back to 1 when the inputs or the result
 * are unusable.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {
namespace {
const bool registered = ComponentType::registerType<CanvasScaler>();
constexpr float kMinScale = 1e-4f;
}  // namespace

float CanvasScaler::computeScaleFactor(Vec2 screen) const {
    float scale = scaleFactor_;
    if (scaleMode_ == ScaleMode::ScaleWithScreenSize) {
        if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
        const float widthLog = std::log2(screen.x / referenceResolution_.x);
        const float heightLog = std::log2(screen.y / referenceResolution_.y);
        // For reference 1080x1920 and screen 2160x1920 the logs are 1 and 0, so match 0.5 gives
        // 2^0.5, about 1.41.
        scale = std::exp2(lerp(widthLog, heightLog, clamp01(matchWidthOrHeight_)));
    }
    return std::isfinite(scale) && scale > kMinScale ? scale : 1;
}

}  // namespace engine
