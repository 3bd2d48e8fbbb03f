#pragma once
// Places an interface rectangle one way on a tall screen and another way on
// a wide one (a phone or tablet held sideways): the rectangle's authored
// anchors, pivot, size and position are its tall placement, the `wide`
// fields its other one. The placement follows the screen's shape from the
// first frame on, whenever it changes.
#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

struct RectPlacement {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 sizeDelta{100, 100};
    engine::Vec2 anchoredPosition;

    static void describe(engine::Schema<RectPlacement>& s) {
        s.field("anchorMin", &RectPlacement::anchorMin)
            .field("anchorMax", &RectPlacement::anchorMax)
            .field("pivot", &RectPlacement::pivot)
            .field("sizeDelta", &RectPlacement::sizeDelta)
            .field("anchoredPosition", &RectPlacement::anchoredPosition);
    }
};

class OrientationLayout : public engine::Component {
public:
    RectPlacement wide;

    static void describe(engine::Schema<OrientationLayout>& s) { s.field("wide", &OrientationLayout::wide); }

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void apply(const RectPlacement& placement);

    RectPlacement tall_;
    // Which placement is on the rectangle; none before the first frame.
    enum class Shape { Unknown, Tall, Wide } shape_ = Shape::Unknown;
};

}  // namespace tunefall
