#pragma once
// A float curve of an animation clip, driving one property of the object at
// `path` below the animator's ("" is the animator's own object). Keys are kept
// sorted by time (the reader sorts them); the curve is sampled linearly
// between keys or held at the last key passed.
// Before the first key the curve reads the first value, after the last key
// the last value; a curve without keys reads 0.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/object/Schema.h"

namespace engine {

enum class CurveInterpolation { Linear, Constant };

template <>
struct EnumNames<CurveInterpolation> {
    static constexpr std::array<std::pair<std::string_view, CurveInterpolation>, 2> values{
        {{"linear", CurveInterpolation::Linear}, {"constant", CurveInterpolation::Constant}}};
};

struct CurveKey {
    float time = 0;
    float value = 0;
    static void describe(Schema<CurveKey>& s) { s.field("time", &CurveKey::time).field("value", &CurveKey::value); }
};

struct AnimationCurve {
    std::string path;
    std::string property;
    std::vector<CurveKey> keys;
    CurveInterpolation interpolation = CurveInterpolation::Linear;
    AnimatedProperty target;  // parsed from `property` when the clip is read

    static void describe(Schema<AnimationCurve>& s) {
        s.field("path", &AnimationCurve::path)
            .field("property", &AnimationCurve::property)
            .field("keys", &AnimationCurve::keys)
            .field("interpolation", &AnimationCurve::interpolation);
    }

    float sample(double time) const;
};

}  // namespace engine
