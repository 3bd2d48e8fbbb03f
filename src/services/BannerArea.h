#pragma once
// Keeps the interface clear of the top advertisement banner. The area is a
// strip anchored at the top of its canvas (pivot at its top edge); every
// frame on which the banner's height over width (published by AdsManager,
// 0 while the banner is hidden) differs from the one last applied, the area
// grows to reach the banner's lower edge and each listed rectangle's upper
// edge moves down below it. The banner is as wide as the screen, so its
// height in canvas units is the canvas width times the ratio: a canvas that
// changes width (the screen turned) applies the ratio again.
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"

namespace tunefall {

class BannerArea : public engine::Component {
public:
    // Banner height / banner width in pixels; 0 while it is hidden.
    static inline engine::RunLocal<float> heightDevideWidth{0};
    // The latest area.
    static inline engine::RunLocal<engine::Ref<BannerArea>> ins;

    // The ratio last applied; none yet, so the first frame applies.
    float appliedRatio = -1;
    // Rectangles kept below the banner.
    std::vector<engine::Ref<engine::RectTransform>> listReposition;

    void Show();
    void Hide();
    void ApplyBannerHeight(float ratio);

    static void describe(engine::Schema<BannerArea>& s) {
        s.field("listReposition", &BannerArea::listReposition)
            .method("Show", &BannerArea::Show)
            .method("Hide", &BannerArea::Hide);
    }

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    float canvasWidth() const;
    float appliedCanvasWidth_ = -1;
};

}  // namespace tunefall
