#pragma once
// A value between minValue and maxValue set by pressing or dragging along
// the slider (the handle's parent rectangle, else the fill's, else the
// slider's own), by left/right or up/down moves in its direction, or by code.
// The fill rectangle's anchors stretch from the start to the value and the
// handle's anchors sit at the value. wholeNumbers rounds every value.
#include <vector>

#include "engine/object/RectTransform.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() : onValueChanged_(&onValueChangedCalls_) {}

    float minValue() const { return minValue_; }
    void setMinValue(float value);
    float maxValue() const { return maxValue_; }
    void setMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);
    Direction direction() const { return direction_; }
    void setDirection(Direction direction);
    float value() const { return value_; }
    void setValue(float value) { apply(value, true); }
    void setValueWithoutNotify(float value) { apply(value, false); }
    // 0..1 between the limits.
    float normalizedValue() const;
    void setNormalizedValue(float value);
    RectTransform* fillRect() const { return fillRect_.get(); }
    void setFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void setHandleRect(RectTransform* rect);
    UIEvent<float>& onValueChanged() { return onValueChanged_; }

    void onPointerDown(PointerEventData& data) override;
    void onInitializePotentialDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onMove(AxisEventData& data) override;

    static void describe(Schema<Slider>& s);

protected:
    void onEnable() override;

private:
    void apply(float value, bool notify);
    float clampValue(float value) const;
    void updateVisuals() const;
    void setFromPointer(Vec2 screen);
    bool horizontal() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft; }
    bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    std::vector<PersistentCall> onValueChangedCalls_;
    UIEvent<float> onValueChanged_;
};

template <>
struct EnumNames<Slider::Direction> {
    static constexpr std::array<std::pair<std::string_view, Slider::Direction>, 4> values{
        {{"leftToRight", Slider::Direction::LeftToRight},
         {"rightToLeft", Slider::Direction::RightToLeft},
         {"bottomToTop", Slider::Direction::BottomToTop},
         {"topToBottom", Slider::Direction::TopToBottom}}};
};

}  // namespace engine
