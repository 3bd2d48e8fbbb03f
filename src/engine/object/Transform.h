#pragma once
// Position, rotation about z and scale of an object, relative to its parent.
// Rotation is in degrees, counter-clockwise. World values compose the parent
// chain as 2D affine transforms with z added separately; a zero or negative
// scale is allowed (a zero scale collapses the object, and world values set
// through such a parent are kept as close as the parent allows).
//
// World values are cached. Invariant: a transform whose cache is clean has
// clean ancestors; equivalently a dirty one has only dirty descendants. Every
// change of a local value (or of the tree above) marks the transform and its
// subtree dirty, stopping at transforms already dirty; a read recomputes
// from the top down only what is dirty, so a frame pays once per changed
// transform, not once per read.
#include "engine/math/Vec.h"
#include "engine/object/Component.h"

namespace engine {

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D then(const Affine2D& outer) const;  // outer ∘ this
    bool invertible() const;
    Affine2D inverse() const;
    static Affine2D trs(Vec2 translation, float degrees, Vec2 scale);
};

class Transform : public Component {
public:
    virtual Vec3 localPosition() const { return localPosition_; }
    virtual void setLocalPosition(Vec3 position);
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale);

    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;
    void setRotation(float worldDegrees);
    // The world scale ignoring skew from rotated, non-uniformly scaled parents.
    Vec3 lossyScale() const;

    Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return localToWorld().inverse().apply(world); }
    const Affine2D& localToWorld() const;
    Affine2D parentToWorld() const;

    void translate(Vec3 delta) { setLocalPosition(localPosition() + delta); }

    Transform* parentTransform() const;

protected:
    friend class SceneObject;
    friend class SceneObjectFactory;
    virtual void copyFrom(const Transform& other);
    // Marks this transform's world values, and those of its subtree, stale.
    void markDirty();
    // Brings the cache up to date (the parent's first).
    void refresh() const;
    // The local position the cache is built from: a rectangle transform
    // derives it (and its rectangle) from the parent's rectangle here.
    virtual Vec3 computeLocalPosition() const { return localPosition_; }

    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_ = Vec3::one();

private:
    mutable Affine2D world_;
    mutable Vec3 worldPosition_;
    mutable float worldRotation_ = 0;
    mutable Vec3 lossyScale_ = Vec3::one();
    mutable bool dirty_ = true;
};

}  // namespace engine
