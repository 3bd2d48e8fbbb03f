#pragma once
// The transform of interface objects: a rectangle placed inside its parent's
// rectangle by anchors (fractions of the parent), a pivot (fraction of its own
// rectangle), a size offset and an anchored position. The local position is
// derived from these and the parent's rectangle on every read, so a parent
// that changes size moves its children at once without a layout pass.
#include <optional>

#include "engine/math/Rect.h"
#include "engine/object/Transform.h"

namespace engine {

class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchorMin(Vec2 v) { anchorMin_ = v; }
    void setAnchorMax(Vec2 v) { anchorMax_ = v; }
    void setPivot(Vec2 v) { pivot_ = v; }
    void setSizeDelta(Vec2 v) { sizeDelta_ = v; }
    void setAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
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
    void setDrivenSize(std::optional<Vec2> size) { drivenSize_ = size; }

private:
    void copyFrom(const Transform& other) override;
    Rect parentRect(bool& hasParentRect) const;
    Vec2 anchorReference(const Rect& parent) const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    Vec2 anchoredPosition_;
    float depth_ = 0;
    std::optional<Vec2> drivenSize_;
};

}  // namespace engine
