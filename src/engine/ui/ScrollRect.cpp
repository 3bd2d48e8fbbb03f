/*
 * Moves the content by drags, the wheel, normalized positions and its own motion, all through
 * setContentPosition, which raises the change event. contentBounds measures the content in the
 * viewport's space, and calculateOffset tells from that how far a proposed move would leave a gap
 * at an edge. While a drag lasts, onLateUpdate only measures the content's velocity; once it ends,
 * the same method spends that velocity on gliding or springs the content back.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

const bool registered = ComponentType::registerType<ScrollRect>();
// In units per second. The decay alone only approaches zero, so slower motion is cut to a stop.
constexpr float kStopSpeed = 1;

float& axisOf(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float axisOf(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The resisted distance for pulling `overStretch` past the edge of a view `viewSize` long.
float rubberDelta(float overStretch, float viewSize) {
    // The result nears viewSize but never reaches it, however far the pull goes: 100 past the edge
    // of a 200 long view gives about 43.
    if (viewSize <= 0) return 0;
    const float sign = overStretch < 0 ? -1.0f : 1.0f;
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring from `current` towards `target`.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps an elasticity of zero from dividing by zero below.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    return target + (change + temp) * decay;
}

}  // namespace

void ScrollRect::describe(Schema<ScrollRect>& s) {
    s.field("content", &ScrollRect::content_)
        .field("viewport", &ScrollRect::viewport_)
        .field("horizontal", &ScrollRect::horizontal_)
        .field("vertical", &ScrollRect::vertical_)
        .field("movementType", &ScrollRect::movementType_)
        .field("elasticity", &ScrollRect::elasticity_)
        .field("inertia", &ScrollRect::inertia_)
        .field("decelerationRate", &ScrollRect::decelerationRate_)
        .field("scrollSensitivity", &ScrollRect::scrollSensitivity_)
        .field("onValueChanged", &ScrollRect::onValueChangedCalls_);
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* view = viewport_.get()) return view;
    return rectTransform();
}

Rect ScrollRect::viewRect() const {
    const RectTransform* view = viewport();
    return view ? view->rect() : Rect{};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
    const RectTransform* content = content_.get();
    const RectTransform* view = viewport();
    if (!content || !view) return {};
    // Content space to world, then world to viewport space, so scaling between the two is included
    // in the box.
    const Affine2D toView = content->localToWorld().then(view->localToWorld().inverse());
    const Rect box = screenBounds(toView, content->rect());
    Bounds bounds{{box.x, box.y}, {box.xMax(), box.yMax()}};
    const Rect viewBox = viewRect();
    const Vec2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Content shorter than the view is grown to its size, shared out by the pivot. Content 60
        // high in a view of 100 with pivot y 1 lacks 40: min drops by 40 and max stays, so it
        // rests against the top.
        const float missing = axisOf(viewBox.size(), axis) - axisOf(bounds.size(), axis);
        if (missing <= 0) continue;
        axisOf(bounds.min, axis) -= missing * axisOf(pivot, axis);
        axisOf(bounds.max, axis) += missing * (1 - axisOf(pivot, axis));
    }
    return bounds;
}

Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    const Rect view = viewRect();
    const Bounds bounds = contentBounds();
    const Vec2 min = bounds.min + delta, max = bounds.max + delta;
    if (horizontal_) {
        // With the view starting at 0, a left edge that would land at 10 gives an offset of -10.
        // The left edge is tested first, and below the top edge, so these win when both sides show
        // a gap.
        if (min.x > view.x) offset.x = view.x - min.x;
        else if (max.x < view.xMax()) offset.x = view.xMax() - max.x;
    }
    if (vertical_) {
        if (max.y < view.yMax()) offset.y = view.yMax() - max.y;
        else if (min.y > view.y) offset.y = view.y - min.y;
    }
    return offset;
}

Vec2 ScrollRect::pointerInViewport(Vec2 screen) const {
    const RectTransform* view = viewport();
    if (!view) return screen;
    const Affine2D toScreen = objectToScreen(view->sceneObject());
    return toScreen.invertible() ? toScreen.inverse().apply(screen) : screen;
}

Vec2 ScrollRect::toContentSpace(Vec2 delta) const {
    const RectTransform* content = content_.get();
    const RectTransform* view = viewport();
    if (!content || !view || !content->parentTransform()) return delta;
    const Affine2D parentToView = content->parentToWorld().then(view->localToWorld().inverse());
    // applyVector leaves out the translation, since a delta has no place. If the parent appears at
    // twice the viewport's scale, a move of 10 becomes 5.
    return parentToView.invertible() ? parentToView.inverse().applyVector(delta) : delta;
}

Vec2 ScrollRect::withFixedAxes(Vec2 position) const {
    const Vec2 current = content_ ? content_->anchoredPosition() : Vec2{};
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    return position;
}

void ScrollRect::setContentPosition(Vec2 position) {
    RectTransform* content = content_.get();
    // An unchanged position ends here, so resting content raises no events and a listener that
    // sets the same position again does not loop.
    if (!content || content->anchoredPosition() == position) return;
    content->setAnchoredPosition(position);
    onValueChanged_.invoke(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
    const Rect view = viewRect();
    const Bounds bounds = contentBounds();
    Vec2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = axisOf(bounds.size(), axis) - axisOf(view.size(), axis);
        const float viewMin = axis == 0 ? view.x : view.y;
        // With 400 hidden and the content's left edge 100 before the view's, x is 0.25. Nothing
        // clamps the result, so overstretched content gives values below 0 or above 1.
        if (hidden > 0) axisOf(result, axis) = (viewMin - axisOf(bounds.min, axis)) / hidden;
    }
    return result;
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    // Each axis moves the content by itself, so changing both can raise onValueChanged twice. The
    // second call measures the bounds afresh after the first.
    setNormalizedAxis(0, position.x);
    setNormalizedAxis(1, position.y);
}

void ScrollRect::setNormalizedAxis(int axis, float value) {
    const RectTransform* content = content_.get();
    if (!content) return;
    const Rect view = viewRect();
    const Bounds bounds = contentBounds();
    const float hidden = axisOf(bounds.size(), axis) - axisOf(view.size(), axis);
    const float viewMin = axis == 0 ? view.x : view.y;
    Vec2 move;
    // The inverse of normalizedPosition: value 0.25 with 400 hidden puts the content's minimum
    // edge 100 before the view's. Content that fits has nothing hidden, and goes to the view's
    // edge for whatever value.
    axisOf(move, axis) = viewMin - value * std::max(0.0f, hidden) - axisOf(bounds.min, axis);
    setContentPosition(content->anchoredPosition() + toContentSpace(move));
}

bool ScrollRect::canDrag(const PointerEventData&) const { return isActiveAndEnabled() && content_; }

// Stops a running glide before a drag has begun.
void ScrollRect::onInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::onBeginDrag(PointerEventData& data) {
    if (!canDrag(data)) return;
    dragging_ = true;
    dragStartPointer_ = pointerInViewport(data.pressPosition);
    dragStartContent_ = content_->anchoredPosition();  // the content follows the finger from its press
}

void ScrollRect::onDrag(PointerEventData& data) {
    if (!dragging_ || !canDrag(data)) return;
    const Vec2 current = content_->anchoredPosition();
    // Computed from the start of the drag rather than added up event by event, so corrections at
    // the edges do not accumulate.
    Vec2 position = withFixedAxes(dragStartContent_ + toContentSpace(pointerInViewport(data.position) - dragStartPointer_));
    const Vec2 offset = calculateOffset(position - current);
    // This puts the content back at the edge, which is the final place for clamped movement.
    // Elastic movement then gives back the resisted part: a pull of 100 past the edge of a 200
    // wide view has offset -100 and ends about 43 past it.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        const Rect view = viewRect();
        if (offset.x != 0) position.x -= rubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, view.height);
    }
    setContentPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::onScroll(PointerEventData& data) {
    if (!canDrag(data)) return;
    // Y points up here, so a positive wheel y lowers the content and shows what lies above.
    Vec2 delta{data.scrollDelta.x, -data.scrollDelta.y};
    // A wheel that turns along the only scrolling axis's other one still scrolls it.
    if (vertical_ && !horizontal_ && delta.y == 0) delta = {0, delta.x};
    // delta.y was negated above and is negated again here, so a wheel y of 1 moves the content
    // right.
    if (horizontal_ && !vertical_ && delta.x == 0) delta = {-delta.y, 0};
    Vec2 position = withFixedAxes(content_->anchoredPosition() + delta * scrollSensitivity_);
    // Elastic content may be left past the edge here; onLateUpdate springs it back.
    if (movementType_ == MovementType::Clamped) position += calculateOffset(position - content_->anchoredPosition());
    setContentPosition(position);
}

void ScrollRect::onDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::onLateUpdate() {
    RectTransform* content = content_.get();
    if (!content) return;
    // Unscaled time keeps the motion running when the game's time scale is zero.
    const float dt = Time::unscaledDeltaTime();
    const Vec2 offset = calculateOffset({});
    if (!dragging_ && dt > 0 && (offset.sqrMagnitude() > 0 || velocity_.sqrMagnitude() > 0)) {
        Vec2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = axisOf(velocity_, axis);
            float& at = axisOf(position, axis);
            if (movementType_ == MovementType::Elastic && axisOf(offset, axis) != 0) {
                // The target is the position at which the offset would be gone. The spring carries
                // the glide's speed on, so a fast release overshoots before it returns.
                at = smoothDamp(at, at + axisOf(offset, axis), speed, elasticity_, dt);
                if (std::abs(speed) < kStopSpeed) speed = 0;
            } else if (inertia_) {
                // The power makes the slowing independent of the frame rate: at rate 0.135 a speed
                // of 100 falls to about 37 after half a second, in one step or in many.
                speed *= std::pow(decelerationRate_, dt);
                if (std::abs(speed) < kStopSpeed) speed = 0;
                at += speed * dt;
            } else {
                speed = 0;
            }
        }
        position = withFixedAxes(position);
        if (movementType_ == MovementType::Clamped) {
            const Vec2 clamp = calculateOffset(position - content->anchoredPosition());
            // Hitting an edge ends the glide on that axis only; the other keeps its speed.
            if (clamp.x != 0) velocity_.x = 0;
            if (clamp.y != 0) velocity_.y = 0;
            position += clamp;
        }
        setContentPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        const Vec2 frameVelocity = (content->anchoredPosition() - previousPosition_) / dt;
        // Blending evens out jerky pointer input: a frame of 0.02 s moves the velocity a fifth of
        // the way to the measured one, and from 0.1 s on it is taken over whole.
        const float blend = std::min(1.0f, dt * 10);
        velocity_ = velocity_ + (frameVelocity - velocity_) * blend;
    }
    // Kept up to date outside drags too, so the first frame of a drag measures only its own
    // movement.
    previousPosition_ = content->anchoredPosition();
}

}  // namespace engine
