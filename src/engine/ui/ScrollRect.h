#pragma once
// A scroll view: a content rectangle moved inside a viewport by drags, the
// mouse wheel and code. Positions are the content's anchored position.
// Bounds are compared in the viewport's space; content smaller than the
// viewport counts as viewport-sized (placed by its pivot), so it neither
// scrolls nor jitters. Clamped movement never leaves the bounds; elastic
// movement may, with rubber-band resistance while dragged, and springs back
// once let go; inertia keeps a released drag gliding, slowed by
// decelerationRate (the share of speed kept after one second). Every change
// of the content's position raises onValueChanged with normalizedPosition
// at once.
#include "engine/object/Component.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() : onValueChanged_(&onValueChangedCalls_) {}

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* content) { content_ = content; }
    // None: the scroll view's own rectangle.
    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool enabled) { horizontal_ = enabled; }
    bool vertical() const { return vertical_; }
    void setVertical(bool enabled) { vertical_ = enabled; }
    MovementType movementType() const { return movementType_; }
    void setMovementType(MovementType type) { movementType_ = type; }
    float elasticity() const { return elasticity_; }
    void setElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void setInertia(bool inertia) { inertia_ = inertia; }
    float decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(float rate) { decelerationRate_ = rate; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void setScrollSensitivity(float sensitivity) { scrollSensitivity_ = sensitivity; }
    // Content units per second.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }
    void stopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    // 0..1 per axis: x 0 = left edge shown, y 1 = top edge shown; 0 on an
    // axis where the content fits.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float value) { setNormalizedAxis(0, value); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float value) { setNormalizedAxis(1, value); }
    UIEvent<Vec2>& onValueChanged() { return onValueChanged_; }

    // Moves the content (anchored position); raises onValueChanged when it moved.
    void setContentPosition(Vec2 anchoredPosition);

    void onInitializePotentialDrag(PointerEventData& data) override;
    void onBeginDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onEndDrag(PointerEventData& data) override;
    void onScroll(PointerEventData& data) override;

    static void describe(Schema<ScrollRect>& s);

protected:
    void onDisable() override;
    void onLateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    Rect viewRect() const;
    Bounds contentBounds() const;
    // How far the content must move back to be inside the bounds after moving by `delta`.
    Vec2 calculateOffset(Vec2 delta) const;
    Vec2 pointerInViewport(Vec2 screen) const;
    // A move in viewport space as a change of the content's anchored position.
    Vec2 toContentSpace(Vec2 viewportDelta) const;
    Vec2 withFixedAxes(Vec2 position) const;
    void setNormalizedAxis(int axis, float value);
    bool canDrag(const PointerEventData& data) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;
    std::vector<PersistentCall> onValueChangedCalls_;
    UIEvent<Vec2> onValueChanged_;

    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 dragStartPointer_;
    Vec2 dragStartContent_;
    Vec2 previousPosition_;
};

template <>
struct EnumNames<ScrollRect::MovementType> {
    static constexpr std::array<std::pair<std::string_view, ScrollRect::MovementType>, 3> values{
        {{"unrestricted", ScrollRect::MovementType::Unrestricted},
         {"elastic", ScrollRect::MovementType::Elastic},
         {"clamped", ScrollRect::MovementType::Clamped}}};
};

}  // namespace engine
