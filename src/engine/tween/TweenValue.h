#pragma once
// Arithmetic on the value types a tween can animate (float, Vec2, Vec3,
// Color), so one tweener template serves them all.
#include "engine/math/Color.h"
#include "engine/math/Vec.h"

namespace engine::tweenvalue {

inline float add(float a, float b) { return a + b; }
inline float subtract(float a, float b) { return a - b; }
inline float scale(float a, float s) { return a * s; }

inline Vec2 add(Vec2 a, Vec2 b) { return a + b; }
inline Vec2 subtract(Vec2 a, Vec2 b) { return a - b; }
inline Vec2 scale(Vec2 a, float s) { return a * s; }

inline Vec3 add(Vec3 a, Vec3 b) { return a + b; }
inline Vec3 subtract(Vec3 a, Vec3 b) { return a - b; }
inline Vec3 scale(Vec3 a, float s) { return a * s; }

inline Color add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color subtract(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color scale(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

}  // namespace engine::tweenvalue
