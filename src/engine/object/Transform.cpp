/*
 * Composes local position, rotation and scale into cached world values and converts world values
 * back to local ones. Setters store a local value and mark the subtree stale; getters call
 * refresh, which works down from the topmost stale ancestor. The world setters go through the
 * parent's world values and end in the local setters, so they share the same change check and
 * marking.
 */
#include "engine/object/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/object/SceneObject.h"

namespace engine {

// Applies this transform first, then o. With a shift of (1, 0) followed by a scale of 2, the
// origin goes to 1 and then 2, so tx is 2.
Affine2D Affine2D::then(const Affine2D& o) const {
    return {o.a * a + o.c * b,        o.b * a + o.d * b,        o.a * c + o.c * d,
            o.b * c + o.d * d,        o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

bool Affine2D::invertible() const { return std::fabs(a * d - b * c) > 1e-12f; }

Affine2D Affine2D::inverse() const {
    float det = a * d - b * c;
    // A collapsed transform yields the identity, so callers that must tell the cases apart ask
    // invertible() first; both use the same threshold.
    if (std::fabs(det) <= 1e-12f) return {};
    float inv = 1.0f / det;
    Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // Undoes the translation in the inverted axes: for scale 2 and tx 6, a is 0.5 and tx is -3, so
    // 10 maps back to 2.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2D Affine2D::trs(Vec2 t, float degrees, Vec2 s) {
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(radians), sn = std::sin(radians);
    // Scale acts first, then rotation, then translation, so the scale follows the object's own
    // axes.
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Transform* Transform::parentTransform() const {
    SceneObject* parent = sceneObject().parent();
    return parent ? &parent->transform() : nullptr;
}

void Transform::markDirty() {
    // Stopping here is right only because a dirty transform's descendants are already dirty.
    if (dirty_) return;
    dirty_ = true;
    for (const auto& child : sceneObject().children()) child->transform().markDirty();
}

void Transform::refresh() const {
    if (!dirty_) return;
    const Transform* parent = parentTransform();
    // The parent must be current before the local position is computed, since an override may
    // derive it from the parent, and before its world values are read below.
    if (parent) parent->refresh();
    const Vec3 local = computeLocalPosition();
    const Affine2D own = Affine2D::trs(local.xy(), localRotation_, localScale_.xy());
    if (parent) {
        world_ = own.then(parent->world_);
        // With the parent at z 10 and z scale 2, a local z of 3 gives 16.
        worldPosition_ = {world_.tx, world_.ty, parent->worldPosition_.z + local.z * parent->lossyScale_.z};
        worldRotation_ = parent->worldRotation_ + localRotation_;
        lossyScale_ = scaled(localScale_, parent->lossyScale_);
    } else {
        world_ = own;
        worldPosition_ = local;
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    dirty_ = false;
}

void Transform::setLocalPosition(Vec3 position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    markDirty();
}

void Transform::setLocalRotation(float degrees) {
    if (degrees == localRotation_) return;
    localRotation_ = degrees;
    markDirty();
}

void Transform::setLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    markDirty();
}

Affine2D Transform::parentToWorld() const {
    Transform* parent = parentTransform();
    return parent ? parent->localToWorld() : Affine2D{};
}

const Affine2D& Transform::localToWorld() const {
    refresh();
    return world_;
}

Vec3 Transform::position() const {
    refresh();
    return worldPosition_;
}

void Transform::setPosition(Vec3 world) {
    Transform* parent = parentTransform();
    if (!parent) {
        setLocalPosition(world);
        return;
    }
    const Affine2D& toWorld = parent->localToWorld();
    Vec3 local = localPosition();
    // Under a parent collapsed in x or y there is no inverse, so the current local x and y are
    // kept; z is handled separately below.
    if (toWorld.invertible()) {
        Vec2 xy = toWorld.inverse().apply(world.xy());
        local.x = xy.x;
        local.y = xy.y;
    }
    Vec3 parentWorld = parent->position();
    float scaleZ = parent->lossyScale().z;
    if (scaleZ != 0) local.z = (world.z - parentWorld.z) / scaleZ;
    setLocalPosition(local);
}

float Transform::rotation() const {
    refresh();
    return worldRotation_;
}

void Transform::setRotation(float worldDegrees) {
    Transform* parent = parentTransform();
    // Angles simply add along the chain: under a parent at 30, a world angle of 90 stores 60.
    setLocalRotation(worldDegrees - (parent ? parent->rotation() : 0.0f));
}

Vec3 Transform::lossyScale() const {
    refresh();
    return lossyScale_;
}

void Transform::copyFrom(const Transform& other) {
    // Copies local values only; the cache is rebuilt because this transform may have a different
    // parent.
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    markDirty();
}

}  // namespace engine
