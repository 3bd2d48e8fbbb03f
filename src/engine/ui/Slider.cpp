/*
 * Turns pointer positions, directional moves and calls from code into a value fitted to the
 * limits, and mirrors it in the anchors of the fill and handle. Pointer input passes through
 * setFromPointer and setNormalizedValue, moves go straight to setValue, and both end in apply,
 * which clamps, stores, updates the visuals and then raises the event. Direction affects how input
 * is read and how the visuals are placed; the stored value itself is independent of it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {
namespace {
const bool registered = ComponentType::registerType<Slider>();
constexpr int kKeyboardSteps = 10;
}  // namespace

void Slider::describe(Schema<Slider>& s) {
    s.base<Selectable>()
        .field("minValue", &Slider::minValue_)
        .field("maxValue", &Slider::maxValue_)
        .field("wholeNumbers", &Slider::wholeNumbers_)
        .field("value", &Slider::value_)
        .field("direction", &Slider::direction_)
        .field("fillRect", &Slider::fillRect_)
        .field("handleRect", &Slider::handleRect_)
        .field("onValueChanged", &Slider::onValueChangedCalls_)
        .method("setValue", &Slider::setValue);
}

void Slider::onEnable() {
    Selectable::onEnable();
    // Fields listed in describe are bound to the members directly, not through the setters, so the
    // value is fitted to the limits here, without raising the event.
    value_ = clampValue(value_);
    updateVisuals();
}

void Slider::setMinValue(float value) {
    minValue_ = value;
    // Applying the current value again fits it to the new limit: with value 2 and maximum 10, a
    // minimum of 5 stores 5 and raises the event.
    apply(value_, true);
}

void Slider::setMaxValue(float value) {
    maxValue_ = value;
    apply(value_, true);
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    apply(value_, true);
}

void Slider::setDirection(Direction direction) {
    direction_ = direction;
    updateVisuals();
}

void Slider::setFillRect(RectTransform* rect) {
    fillRect_ = rect;
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    updateVisuals();
}

float Slider::clampValue(float value) const {
    // The limits may be given in either order, but std::clamp needs low <= high. NaN and both
    // infinities become the lower limit.
    const float low = std::min(minValue_, maxValue_), high = std::max(minValue_, maxValue_);
    float clamped = std::clamp(std::isfinite(value) ? value : low, low, high);
    if (wholeNumbers_) clamped = std::round(clamped);
    return clamped;
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. Swapped limits work: from 10 to 0, the value 7.5 gives
    // -2.5 / -10 = 0.25.
    if (maxValue_ == minValue_) return 0;
    return clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::setNormalizedValue(float value) { setValue(lerp(minValue_, maxValue_, clamp01(value))); }

void Slider::apply(float value, bool notify) {
    const float clamped = clampValue(value);
    const bool changed = clamped != value_;
    value_ = clamped;
    updateVisuals();
    // Raised last, so listeners see the new value and anchors. A listener that sets the same value
    // again ends here, because nothing changed.
    if (changed && notify) onValueChanged_.invoke(value_);
}

void Slider::updateVisuals() const {
    const float t = normalizedValue();
    const int axis = horizontal() ? 0 : 1;
    // Replaces only the coordinate along the slider, so the anchors across it keep their authored
    // values.
    auto along = [&](Vec2 v, float at) {
        if (axis == 0) v.x = at;
        else v.y = at;
        return v;
    };
    if (RectTransform* fill = fillRect_.get()) {
        // At t = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed; the handle sits at 0.3 or
        // 0.7.
        fill->setAnchorMin(along(fill->anchorMin(), reversed() ? 1 - t : 0));
        fill->setAnchorMax(along(fill->anchorMax(), reversed() ? 1 : t));
    }
    if (RectTransform* handle = handleRect_.get()) {
        const float at = reversed() ? 1 - t : t;
        handle->setAnchorMin(along(handle->anchorMin(), at));
        handle->setAnchorMax(along(handle->anchorMax(), at));
    }
}

void Slider::setFromPointer(Vec2 screen) {
    const RectTransform* handle = handleRect_.get();
    const RectTransform* fill = fillRect_.get();
    const SceneObject* track = handle && handle->sceneObject().parent() ? handle->sceneObject().parent()
                               : fill && fill->sceneObject().parent()   ? fill->sceneObject().parent()
                                                                        : &sceneObject();
    const RectTransform* trackRect = track->rectTransform();
    if (!trackRect) return;
    const Affine2D toScreen = objectToScreen(*track);
    // A track scaled to zero has no inverse to bring the pointer into its space, so the value
    // stays as it is.
    if (!toScreen.invertible()) return;
    const Vec2 local = toScreen.inverse().apply(screen);
    const Rect r = trackRect->rect();
    const float length = horizontal() ? r.width : r.height;
    if (length <= 0) return;
    // With r.x = -50, a width of 200 and local.x = 100, t is 150 / 200 = 0.75, or 0.25 when
    // reversed. Pointers beyond the ends clamp to 0 or 1.
    float t = clamp01(horizontal() ? (local.x - r.x) / length : (local.y - r.y) / length);
    if (reversed()) t = 1 - t;
    setNormalizedValue(t);
}

void Slider::onPointerDown(PointerEventData& data) {
    Selectable::onPointerDown(data);
    if (isInteractable()) setFromPointer(data.position);
}

void Slider::onInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::onDrag(PointerEventData& data) {
    if (isActiveAndEnabled() && isInteractable()) setFromPointer(data.position);
}

void Slider::onMove(AxisEventData& data) {
    if (!isActiveAndEnabled() || !isInteractable()) {
        Selectable::onMove(data);
        return;
    }
    const float along = horizontal() ? data.moveVector.x : data.moveVector.y;
    if (along == 0) {
        Selectable::onMove(data);
        return;
    }
    // A whole-number slider needs a full step: a tenth of the range 0 to 3 is 0.3, and 1.3 would
    // round back to 1. Otherwise a range of 0 to 5 moves by 0.5.
    const float step = wholeNumbers_ ? 1 : (maxValue_ - minValue_) / kKeyboardSteps;
    setValue(value_ + (reversed() ? -along : along) * step);
    data.use();
}

}  // namespace engine
