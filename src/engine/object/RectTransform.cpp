/*
 * Computes a rectangle's size and position from its anchors, pivot, size offset and anchored
 * position. rect() asks the parent for its own rect(), so a read climbs until it meets a driven
 * size or a parent without a rectangle. localPosition and setLocalPosition are inverses around the
 * point that anchorReference gives.
 */
#include "engine/object/RectTransform.h"

namespace engine {

Rect RectTransform::parentRect(bool& hasParentRect) const {
    SceneObject* parent = sceneObject().parent();
    RectTransform* parentRect = parent ? parent->rectTransform() : nullptr;
    hasParentRect = parentRect != nullptr;
    return parentRect ? parentRect->rect() : Rect{};
}

Vec2 RectTransform::anchorReference(const Rect& parent) const {
    // With parent x -400, width 800, anchors 0.25 and 0.75 and pivot 0.25, low is -200, high is
    // 200 and the reference is -100.
    Vec2 low{parent.x + parent.width * anchorMin_.x, parent.y + parent.height * anchorMin_.y};
    Vec2 high{parent.x + parent.width * anchorMax_.x, parent.y + parent.height * anchorMax_.y};
    return {lerp(low.x, high.x, pivot_.x), lerp(low.y, high.y, pivot_.y)};
}

Rect RectTransform::rect() const {
    Vec2 size = sizeDelta_;
    if (drivenSize_) {
        size = *drivenSize_;
    } else {
        bool hasParent = false;
        Rect parent = parentRect(hasParent);
        if (hasParent) {
            // A parent 800 wide, anchors 0 and 1 and a size offset of -20 give a width of 780.
            size.x += parent.width * (anchorMax_.x - anchorMin_.x);
            size.y += parent.height * (anchorMax_.y - anchorMin_.y);
        }
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::setOffsetMin(Vec2 offset) {
    // Measured before either field changes, because offsetMin() reads both. With size offset 100,
    // pivot 0.5 and position 0, moving the corner from -50 to -40 gives size 90 and position 5, so
    // the upper corner stays at 5 + 45 = 50.
    const Vec2 move{offset.x - offsetMin().x, offset.y - offsetMin().y};
    sizeDelta_ = {sizeDelta_.x - move.x, sizeDelta_.y - move.y};
    anchoredPosition_ = {anchoredPosition_.x + move.x * (1 - pivot_.x), anchoredPosition_.y + move.y * (1 - pivot_.y)};
}

void RectTransform::setOffsetMax(Vec2 offset) {
    const Vec2 move{offset.x - offsetMax().x, offset.y - offsetMax().y};
    sizeDelta_ = {sizeDelta_.x + move.x, sizeDelta_.y + move.y};
    anchoredPosition_ = {anchoredPosition_.x + move.x * pivot_.x, anchoredPosition_.y + move.y * pivot_.y};
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    bool hasParent = false;
    Rect parent = parentRect(hasParent);
    if (axis == Axis::Horizontal) {
        // Solves rect() for the size offset: 300 wanted in a parent 800 wide with anchors 0.25 and
        // 0.75 stores -100.
        sizeDelta_.x = size - (hasParent ? parent.width * (anchorMax_.x - anchorMin_.x) : 0);
    } else {
        sizeDelta_.y = size - (hasParent ? parent.height * (anchorMax_.y - anchorMin_.y) : 0);
    }
}

Vec3 RectTransform::localPosition() const {
    bool hasParent = false;
    Rect parent = parentRect(hasParent);
    Vec2 reference = hasParent ? anchorReference(parent) : Vec2{};
    return {reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, depth_};
}

void RectTransform::setLocalPosition(Vec3 position) {
    bool hasParent = false;
    Rect parent = parentRect(hasParent);
    Vec2 reference = hasParent ? anchorReference(parent) : Vec2{};
    // The reference is the one at this moment; later changes to the anchors, pivot or parent
    // rectangle can move the object.
    anchoredPosition_ = {position.x - reference.x, position.y - reference.y};
    depth_ = position.z;
}

void RectTransform::setAnchoredPosition3D(Vec3 v) {
    anchoredPosition_ = {v.x, v.y};
    depth_ = v.z;
}

void RectTransform::copyFrom(const Transform& other) {
    Transform::copyFrom(other);
    // A plain Transform as source gives null here, and the rectangle fields are not copied.
    if (auto* rect = dynamic_cast<const RectTransform*>(&other)) {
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
