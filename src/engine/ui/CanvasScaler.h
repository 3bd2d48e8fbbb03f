#pragma once
// How big one canvas unit is on the screen. Constant pixel size uses a fixed
// scale factor; scale with screen size compares the screen with a reference
// resolution and blends the width and height ratios in log space:
//   scale = 2 ^ lerp(log2(W / refW), log2(H / refH), match)
// so match 0 keeps the reference width, 1 the reference height, and 0.5
// balances both for screens of other aspects.
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float factor) { scaleFactor_ = factor; }
    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 resolution) { referenceResolution_ = resolution; }
    // 0 matches the width, 1 the height; clamped to 0..1.
    float match() const { return matchWidthOrHeight_; }
    void setMatch(float match) { matchWidthOrHeight_ = clamp01(match); }

    // The scale for a screen of this size; never zero or negative.
    float computeScaleFactor(Vec2 screenSize) const;

    static void describe(Schema<CanvasScaler>& s) {
        s.field("scaleMode", &CanvasScaler::scaleMode_)
            .field("scaleFactor", &CanvasScaler::scaleFactor_)
            .field("referenceResolution", &CanvasScaler::referenceResolution_)
            .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_);
    }

private:
    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1;
    Vec2 referenceResolution_{1080, 1920};
    float matchWidthOrHeight_ = 0;
};

template <>
struct EnumNames<CanvasScaler::ScaleMode> {
    static constexpr std::array<std::pair<std::string_view, CanvasScaler::ScaleMode>, 2> values{
        {{"constantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
         {"scaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}}};
};

}  // namespace engine
