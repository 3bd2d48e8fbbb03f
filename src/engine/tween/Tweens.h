#pragma once
// Tweens for game code: creating them, shortcuts for the engine's
// components, and control by target or id. See TweenManager.h for when
// tweens advance and what value they show.
//
// Shortcuts target the component they animate and are linked to it: they
// die with it (or with its object) and never write to it once destroyed.
// A generic tween (to) reads and writes through your functions; link it to
// the object those functions touch.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/tween/Tween.h"

namespace engine {

class Camera;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;
class Transform;

struct Tweens {
    // From the getter's value when the tween first plays to `end`.
    static Tween to(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween to(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration);
    static Tween to(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration);
    static Tween to(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
    // Calls `callback` after `seconds` (scaled unless `ignoreTimeScale`).
    static Tween delayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = false);
    static Sequence sequence();

    // Transform: world and local position, scale, rotation in degrees about
    // depth (counter-clockwise; no wrapping: 0 to 270 turns 270 degrees).
    static Tween move(Transform& transform, Vec3 end, float duration);
    static Tween moveX(Transform& transform, float end, float duration);
    static Tween moveY(Transform& transform, float end, float duration);
    static Tween localMove(Transform& transform, Vec3 end, float duration);
    static Tween localMoveX(Transform& transform, float end, float duration);
    static Tween localMoveY(Transform& transform, float end, float duration);
    static Tween scale(Transform& transform, Vec3 end, float duration);
    static Tween scale(Transform& transform, float end, float duration);
    static Tween rotate(Transform& transform, float degrees, float duration);
    static Tween localRotate(Transform& transform, float degrees, float duration);

    // Punches: to `punch` (an offset) and back, swinging `vibrato` times a
    // second; `elasticity` (0..1) is how far each swing back goes past the start.
    static Tween punchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween punchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween punchRotation(Transform& transform, float degrees, float duration, int vibrato = 10,
                               float elasticity = 1);
    // Shakes: random jolts of up to `strength` (a float shakes x and y),
    // `vibrato` a second, each turning half a circle give or take `randomness`
    // degrees, shrinking to nothing with `fadeOut`. Drawn from the engine's
    // seeded random source when created; they end on the start value.
    static Tween shakePosition(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween shakePosition(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween shakeRotation(Transform& transform, float duration, float strength = 90, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween shakeScale(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween shakeScale(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);

    static Tween anchorPos(RectTransform& rect, Vec2 end, float duration);
    static Tween anchorPosX(RectTransform& rect, float end, float duration);
    static Tween anchorPosY(RectTransform& rect, float end, float duration);
    static Tween sizeDelta(RectTransform& rect, Vec2 end, float duration);

    static Tween color(Graphic& graphic, Color end, float duration);
    static Tween fade(Graphic& graphic, float alpha, float duration);
    static Tween fillAmount(Image& image, float end, float duration);
    static Tween color(SpriteRenderer& sprite, Color end, float duration);
    static Tween fade(SpriteRenderer& sprite, float alpha, float duration);
    static Tween orthoSize(Camera& camera, float end, float duration);

    // Control of tweens not inside a sequence; each returns how many it touched.
    static int kill(const Object* target, bool complete = false);
    static int kill(const void* target, bool complete = false);
    static int killById(int id, bool complete = false);
    static int killById(const std::string& id, bool complete = false);
    static int killAll(bool complete = false);
    static int completeAll();
    static int pause(const Object* target);
    static int pause(const void* target);
    static int play(const Object* target);
    static int play(const void* target);
    static int pauseById(int id);
    static int pauseById(const std::string& id);
    static int playById(int id);
    static int playById(const std::string& id);

    // Live tweens with this target, parts of sequences included.
    static std::vector<Tween> tweensOf(const Object* target);
    static std::vector<Tween> tweensOf(const void* target);
    static bool isTweening(const Object* target);
    static bool isTweening(const void* target);
    // Live tweens not inside a sequence (a sequence counts as one).
    static int activeCount();

private:
    static Tween adopt(std::unique_ptr<TweenCore> tween);
    // Targeted at and linked to `component`.
    static Tween adoptFor(std::unique_ptr<TweenCore> tween, const Object& component);
    static std::vector<Tween> handles(const std::vector<TweenCore*>& tweens);
};

}  // namespace engine
