#pragma once
// The transform of interface objects: a rectangle placed inside its parent's
// rectangle by anchors (fractions of the parent), a pivot (fraction of its own
// rectangle), a size offset and an anchored position. The local position and
// the rectangle are derived from these and the parent's rectangle, and kept
// with the world values (Transform.h): every setter marks the subtree stale,
// so a parent that changes size moves its children at the next read without
// a layout pass.
#include <optional>

#include "engine/math/Rect.h"
#include "engine/object/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchorMin(Vec2 v) { change(anchorMin_, v); }
    void setAnchorMax(Vec2 v) { change(anchorMax_, v); }
    void setPivot(Vec2 v) { change(pivot_, v); }
    void setSizeDelta(Vec2 v) { change(sizeDelta_, v); }
    void setAnchoredPosition(Vec2 v) { change(anchoredPosition_, v); }
    // Anchored position with depth (z is the local z).
    Vec3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, depth_}; }
    void setAnchoredPosition3D(Vec3 v);

    // The lower-left and upper-right corners relative to their anchors.
    // Setting one moves that corner only; the other stays where it is.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 offset);
    void setOffsetMax(Vec2 offset);

    // The rectangle in this object's own space: its pivot is the origin.
    Rect rect() const;
    // Sets the rectangle's size along one axis, keeping the anchors.
    void setSizeWithCurrentAnchors(Axis axis, float size);

    Vec3 localPosition() const override;
    void setLocalPosition(Vec3 position) override;

    // A root rectangle (a canvas) gets its size from outside: the screen.
    void setDrivenSize(std::optional<Vec2> size) { change(drivenSize_, size); }

private:
    template <class T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        markDirty();
    }
    void copyFrom(const Transform& other) override;
    Vec3 computeLocalPosition() const override;
    // The parent's rectangle (its cache up to date); none under a plain transform.
    const Rect* parentRect() const;
    Vec2 anchorReference(const Rect& parent) const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    Vec2 anchoredPosition_;
    float depth_ = 0;
    std::optional<Vec2> drivenSize_;
    mutable Rect rect_;
    mutable Vec3 derivedLocal_;
};

}  // namespace engine
