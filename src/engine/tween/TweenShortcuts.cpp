// The Tweens shortcuts for engine components: each reads and writes one
// property through the component's own accessors, targeted and linked to it.
#include "engine/core/Engine.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweener.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// T is named at each call because a lambda cannot be matched to std::function<T()> for deduction;
// naming it lets the lambdas convert.
template <class T>
std::unique_ptr<TweenCore> tweener(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return std::make_unique<ValueTweener<T>>(std::move(getter), std::move(setter), end, duration);
}

std::unique_ptr<TweenCore> pathTweener(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                                       OffsetPath path, float duration) {
    return std::make_unique<PathTweener>(std::move(getter), std::move(setter), std::move(path), duration);
}

// The random source belongs to the engine, so building a shake goes through Engine::require; the
// punches below pass no such source.
OffsetPath shakePath(Vec3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
    return OffsetPath::shake(strength, duration, vibrato, randomness, fadeOut, Engine::require().random());
}

Vec3 withX(Vec3 v, float x) { return {x, v.y, v.z}; }
Vec3 withY(Vec3 v, float y) { return {v.x, y, v.z}; }
// One strength for x and y with none in depth: flat(0.5) is {0.5, 0.5, 0}.
Vec3 flat(float strength) { return {strength, strength, 0}; }

}  // namespace

// The closures keep a plain pointer and do not own the Transform. The link set by adoptFor ends
// their use: once the object is destroyed, the update kills the tween before moving it. The
// Transform is also the target, so Tweens::kill on another component of the same object does not
// reach this tween.
Tween Tweens::move(Transform& transform, Vec3 end, float duration) {
    Transform* t = &transform;
    return adoptFor(tweener<Vec3>([t] { return t->position(); }, [t](Vec3 v) { t->setPosition(v); }, end, duration),
                    transform);
}

// Each write reads the whole position again and replaces only x, so moveX and moveY can run
// together, and a y or z set by other code in between survives. With the position at {1, 5, 0}, a
// step to 3 writes {3, 5, 0}.
Tween Tweens::moveX(Transform& transform, float end, float duration) {
    Transform* t = &transform;
    return adoptFor(tweener<float>([t] { return t->position().x; },
                                   [t](float x) { t->setPosition(withX(t->position(), x)); }, end, duration),
                    transform);
}

Tween Tweens::moveY(Transform& transform, float end, float duration) {
    Transform* t = &transform;
    return adoptFor(tweener<float>([t] { return t->position().y; },
                                   [t](float y) { t->setPosition(withY(t->position(), y)); }, end, duration),
                    transform);
}

// Reads and writes the local position, so end is relative to the parent, and a moving parent
// carries the object during the tween.
Tween Tweens::localMove(Transform& transform, Vec3 end, float duration) {
    Transform* t = &transform;
    return adoptFor(
        tweener<Vec3>([t] { return t->localPosition(); }, [t](Vec3 v) { t->setLocalPosition(v); }, end, duration),
        transform);
}

Tween Tweens::localMoveX(Transform& transform, float end, float duration) {
    Transform* t = &transform;
    return adoptFor(tweener<float>([t] { return t->localPosition().x; },
                                   [t](float x) { t->setLocalPosition(withX(t->localPosition(), x)); }, end,
                                   duration),
                    transform);
}

// Getter and setter must both use local values; a local read with a world write would make the
// object jump under a parent that is not at the origin.
Tween Tweens::localMoveY(Transform& transform, float end, float duration) {
    Transform* t = &transform;
    return adoptFor(tweener<float>([t] { return t->localPosition().y; },
                                   [t](float y) { t->setLocalPosition(withY(t->localPosition(), y)); }, end,
                                   duration),
                    transform);
}

Tween Tweens::scale(Transform& transform, Vec3 end, float duration) {
    Transform* t = &transform;
    return adoptFor(
        tweener<Vec3>([t] { return t->localScale(); }, [t](Vec3 v) { t->setLocalScale(v); }, end, duration),
        transform);
}

// Sets depth too: 2 becomes {2, 2, 2}. It is an end value, not a factor on the current scale.
Tween Tweens::scale(Transform& transform, float end, float duration) {
    return scale(transform, Vec3{end, end, end}, duration);
}

// Degrees are interpolated as a plain number, with no turn to the shorter way. If the rotation
// reads 350 and the end is 10, a linear tween passes 180 at half time.
Tween Tweens::rotate(Transform& transform, float degrees, float duration) {
    Transform* t = &transform;
    return adoptFor(
        tweener<float>([t] { return t->rotation(); }, [t](float d) { t->setRotation(d); }, degrees, duration),
        transform);
}

Tween Tweens::localRotate(Transform& transform, float degrees, float duration) {
    Transform* t = &transform;
    return adoptFor(tweener<float>([t] { return t->localRotation(); }, [t](float d) { t->setLocalRotation(d); },
                                   degrees, duration),
                    transform);
}

// Punches and shakes move the local values, so a parent moving meanwhile
// carries the object along.
namespace {

std::function<Vec3()> localPositionOf(Transform* t) {
    return [t] { return t->localPosition(); };
}
std::function<void(Vec3)> setLocalPositionOf(Transform* t) {
    return [t](Vec3 v) { t->setLocalPosition(v); };
}
std::function<Vec3()> localScaleOf(Transform* t) {
    return [t] { return t->localScale(); };
}
std::function<void(Vec3)> setLocalScaleOf(Transform* t) {
    return [t](Vec3 v) { t->setLocalScale(v); };
}
// Rotation rides in the depth component of the path.
std::function<Vec3()> localRotationOf(Transform* t) {
    return [t] { return Vec3{0, 0, t->localRotation()}; };
}
// Drops x and y, so a path built for rotation must carry its degrees in z.
std::function<void(Vec3)> setLocalRotationOf(Transform* t) {
    return [t](Vec3 v) { t->setLocalRotation(v.z); };
}

}  // namespace

// One duration feeds both the path and the tweener; change them together.
Tween Tweens::punchPosition(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
    return adoptFor(pathTweener(localPositionOf(&transform), setLocalPositionOf(&transform),
                                OffsetPath::punch(punch, duration, vibrato, elasticity), duration),
                    transform);
}

Tween Tweens::punchScale(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
    return adoptFor(pathTweener(localScaleOf(&transform), setLocalScaleOf(&transform),
                                OffsetPath::punch(punch, duration, vibrato, elasticity), duration),
                    transform);
}

// A punch of 15 degrees travels as {0, 0, 15}, and setLocalRotationOf takes the angle back out of
// z.
Tween Tweens::punchRotation(Transform& transform, float degrees, float duration, int vibrato, float elasticity) {
    return adoptFor(pathTweener(localRotationOf(&transform), setLocalRotationOf(&transform),
                                OffsetPath::punch({0, 0, degrees}, duration, vibrato, elasticity), duration),
                    transform);
}

// The single number stands for x and y alike; flat passes 0 for z, so no strength is given in
// depth.
Tween Tweens::shakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return shakePosition(transform, duration, flat(strength), vibrato, randomness, fadeOut);
}

Tween Tweens::shakePosition(Transform& transform, float duration, Vec3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return adoptFor(pathTweener(localPositionOf(&transform), setLocalPositionOf(&transform),
                                shakePath(strength, duration, vibrato, randomness, fadeOut), duration),
                    transform);
}

// flat would not do here: it fills x and y, which setLocalRotationOf drops, and leaves the angle
// at 0. So a strength of 10 degrees goes in as {0, 0, 10}.
Tween Tweens::shakeRotation(Transform& transform, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return adoptFor(pathTweener(localRotationOf(&transform), setLocalRotationOf(&transform),
                                shakePath({0, 0, strength}, duration, vibrato, randomness, fadeOut), duration),
                    transform);
}

// Passes no strength for z, whereas scale with one number sets z as well.
Tween Tweens::shakeScale(Transform& transform, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut) {
    return shakeScale(transform, duration, flat(strength), vibrato, randomness, fadeOut);
}

Tween Tweens::shakeScale(Transform& transform, float duration, Vec3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    return adoptFor(pathTweener(localScaleOf(&transform), setLocalScaleOf(&transform),
                                shakePath(strength, duration, vibrato, randomness, fadeOut), duration),
                    transform);
}

Tween Tweens::anchorPos(RectTransform& rect, Vec2 end, float duration) {
    RectTransform* r = &rect;
    return adoptFor(tweener<Vec2>([r] { return r->anchoredPosition(); },
                                  [r](Vec2 v) { r->setAnchoredPosition(v); }, end, duration),
                    rect);
}

// Rebuilds the pair with y as it stands at the write, so a vertical tween can run beside it: at
// {10, 40}, a step to 25 writes {25, 40}.
Tween Tweens::anchorPosX(RectTransform& rect, float end, float duration) {
    RectTransform* r = &rect;
    return adoptFor(tweener<float>([r] { return r->anchoredPosition().x; },
                                   [r](float x) { r->setAnchoredPosition({x, r->anchoredPosition().y}); }, end,
                                   duration),
                    rect);
}

Tween Tweens::anchorPosY(RectTransform& rect, float end, float duration) {
    RectTransform* r = &rect;
    return adoptFor(tweener<float>([r] { return r->anchoredPosition().y; },
                                   [r](float y) { r->setAnchoredPosition({r->anchoredPosition().x, y}); }, end,
                                   duration),
                    rect);
}

Tween Tweens::sizeDelta(RectTransform& rect, Vec2 end, float duration) {
    RectTransform* r = &rect;
    return adoptFor(
        tweener<Vec2>([r] { return r->sizeDelta(); }, [r](Vec2 v) { r->setSizeDelta(v); }, end, duration), rect);
}

// Interpolates alpha along with red, green and blue, so the alpha of end matters: to keep the
// present opacity, pass a colour with the same alpha.
Tween Tweens::color(Graphic& graphic, Color end, float duration) {
    Graphic* g = &graphic;
    return adoptFor(tweener<Color>([g] { return g->color(); }, [g](Color c) { g->setColor(c); }, end, duration),
                    graphic);
}

Tween Tweens::fade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return adoptFor(tweener<float>([g] { return g->alpha(); }, [g](float a) { g->setAlpha(a); }, alpha, duration),
                    graphic);
}

// end goes to the tweener unchecked; any limit on the range is left to setFillAmount.
Tween Tweens::fillAmount(Image& image, float end, float duration) {
    Image* i = &image;
    return adoptFor(
        tweener<float>([i] { return i->fillAmount(); }, [i](float f) { i->setFillAmount(f); }, end, duration),
        image);
}

Tween Tweens::color(SpriteRenderer& sprite, Color end, float duration) {
    SpriteRenderer* s = &sprite;
    return adoptFor(tweener<Color>([s] { return s->color(); }, [s](Color c) { s->setColor(c); }, end, duration),
                    sprite);
}

// Reads the whole colour again on each write so that only alpha is replaced: with {1, 0.5, 0, 1},
// a step to 0.25 writes {1, 0.5, 0, 0.25}. A colour tween on the same sprite writes alpha as well,
// so the two would overwrite each other.
Tween Tweens::fade(SpriteRenderer& sprite, float alpha, float duration) {
    SpriteRenderer* s = &sprite;
    return adoptFor(tweener<float>([s] { return s->color().a; },
                                   [s](float a) { s->setColor(s->color().withAlpha(a)); }, alpha, duration),
                    sprite);
}

// The Camera itself is the target, so Tweens::kill has to be given this Camera to stop the change
// of size.
Tween Tweens::orthoSize(Camera& camera, float end, float duration) {
    Camera* c = &camera;
    return adoptFor(tweener<float>([c] { return c->orthographicSize(); },
                                   [c](float size) { c->setOrthographicSize(size); }, end, duration),
                    camera);
}

}  // namespace engine
