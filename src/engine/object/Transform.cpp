#include "engine/object/Transform.h"

#include <cmath>
#include <numbers>

namespace engine {

Affine2D Affine2D::then(const Affine2D& o) const {
    return {o.a * a + o.c * b,        o.b * a + o.d * b,        o.a * c + o.c * d,
            o.b * c + o.d * d,        o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

bool Affine2D::invertible() const { return std::fabs(a * d - b * c) > 1e-12f; }

Affine2D Affine2D::inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) <= 1e-12f) return {};
    float inv = 1.0f / det;
    Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2D Affine2D::trs(Vec2 t, float degrees, Vec2 s) {
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(radians), sn = std::sin(radians);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Transform* Transform::parentTransform() const {
    SceneObject* parent = sceneObject().parent();
    return parent ? &parent->transform() : nullptr;
}

Affine2D Transform::parentToWorld() const {
    Transform* parent = parentTransform();
    return parent ? parent->localToWorld() : Affine2D{};
}

Affine2D Transform::localToWorld() const {
    Vec3 p = localPosition();
    Affine2D local = Affine2D::trs(p.xy(), localRotation_, localScale_.xy());
    return local.then(parentToWorld());
}

Vec3 Transform::position() const {
    Vec3 local = localPosition();
    Vec2 xy = parentToWorld().apply(local.xy());
    float z = local.z;
    for (Transform* p = parentTransform(); p; p = p->parentTransform()) {
        z = p->localPosition().z + z * p->localScale_.z;
    }
    return {xy.x, xy.y, z};
}

void Transform::setPosition(Vec3 world) {
    Transform* parent = parentTransform();
    if (!parent) {
        setLocalPosition(world);
        return;
    }
    Affine2D toWorld = parent->localToWorld();
    Vec3 local = localPosition();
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
    float degrees = localRotation_;
    for (Transform* p = parentTransform(); p; p = p->parentTransform()) degrees += p->localRotation_;
    return degrees;
}

void Transform::setRotation(float worldDegrees) {
    Transform* parent = parentTransform();
    localRotation_ = worldDegrees - (parent ? parent->rotation() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parentTransform(); p; p = p->parentTransform()) s = scaled(s, p->localScale_);
    return s;
}

void Transform::copyFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
}

}  // namespace engine
