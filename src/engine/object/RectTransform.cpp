#include "engine/object/RectTransform.h"

#include "engine/object/SceneObject.h"

namespace engine {

const Rect* RectTransform::parentRect() const {
    SceneObject* parent = sceneObject().parent();
    RectTransform* rect = parent ? parent->rectTransform() : nullptr;
    if (!rect) return nullptr;
    rect->refresh();
    return &rect->rect_;
}

Vec2 RectTransform::anchorReference(const Rect& parent) const {
    Vec2 low{parent.x + parent.width * anchorMin_.x, parent.y + parent.height * anchorMin_.y};
    Vec2 high{parent.x + parent.width * anchorMax_.x, parent.y + parent.height * anchorMax_.y};
    return {lerp(low.x, high.x, pivot_.x), lerp(low.y, high.y, pivot_.y)};
}

// Called by refresh(), with the parent's cache already up to date.
Vec3 RectTransform::computeLocalPosition() const {
    const Rect* parent = parentRect();
    Vec2 size = sizeDelta_;
    if (drivenSize_) {
        size = *drivenSize_;
    } else if (parent) {
        size.x += parent->width * (anchorMax_.x - anchorMin_.x);
        size.y += parent->height * (anchorMax_.y - anchorMin_.y);
    }
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    const Vec2 reference = parent ? anchorReference(*parent) : Vec2{};
    derivedLocal_ = {reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, depth_};
    return derivedLocal_;
}

Rect RectTransform::rect() const {
    refresh();
    return rect_;
}

Vec2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::setOffsetMin(Vec2 offset) {
    const Vec2 move{offset.x - offsetMin().x, offset.y - offsetMin().y};
    setSizeDelta({sizeDelta_.x - move.x, sizeDelta_.y - move.y});
    setAnchoredPosition({anchoredPosition_.x + move.x * (1 - pivot_.x), anchoredPosition_.y + move.y * (1 - pivot_.y)});
}

void RectTransform::setOffsetMax(Vec2 offset) {
    const Vec2 move{offset.x - offsetMax().x, offset.y - offsetMax().y};
    setSizeDelta({sizeDelta_.x + move.x, sizeDelta_.y + move.y});
    setAnchoredPosition({anchoredPosition_.x + move.x * pivot_.x, anchoredPosition_.y + move.y * pivot_.y});
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect* parent = parentRect();
    Vec2 delta = sizeDelta_;
    if (axis == Axis::Horizontal) {
        delta.x = size - (parent ? parent->width * (anchorMax_.x - anchorMin_.x) : 0);
    } else {
        delta.y = size - (parent ? parent->height * (anchorMax_.y - anchorMin_.y) : 0);
    }
    setSizeDelta(delta);
}

Vec3 RectTransform::localPosition() const {
    refresh();
    return derivedLocal_;
}

void RectTransform::setLocalPosition(Vec3 position) {
    const Rect* parent = parentRect();
    const Vec2 reference = parent ? anchorReference(*parent) : Vec2{};
    setAnchoredPosition3D({position.x - reference.x, position.y - reference.y, position.z});
}

void RectTransform::setAnchoredPosition3D(Vec3 v) {
    change(anchoredPosition_, Vec2{v.x, v.y});
    change(depth_, v.z);
}

void RectTransform::copyFrom(const Transform& other) {
    Transform::copyFrom(other);
    if (const RectTransform* rect = other.sceneObject().rectTransform()) {
        anchorMin_ = rect->anchorMin_;
        anchorMax_ = rect->anchorMax_;
        pivot_ = rect->pivot_;
        sizeDelta_ = rect->sizeDelta_;
        anchoredPosition_ = rect->anchoredPosition_;
        depth_ = rect->depth_;
        drivenSize_ = rect->drivenSize_;
    }
}

}  // namespace engine
