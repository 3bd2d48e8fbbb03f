/*
 * Computes the easing curves, with EaseCurve::evaluate() as the single way in. It settles both
 * ends first, so the helpers only meet times strictly between 0 and 1, then picks one by the
 * curve's kind and passes the shape parameters where they matter. Most families come as an in
 * form, an out form that is the same curve turned half round, and an in-out form that joins a
 * half-size copy of each at t = 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2;

float power(float t, int exponent) {
    float result = 1;
    for (int i = 0; i < exponent; ++i) result *= t;
    return result;
}

float inPower(float t, int exponent) { return power(t, exponent); }
float outPower(float t, int exponent) { return 1 - power(1 - t, exponent); }
// With exponent 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875; both
// branches reach 0.5 in the middle.
float inOutPower(float t, int exponent) {
    if (t < 0.5f) return power(2 * t, exponent) / 2;
    return 1 - power(2 - 2 * t, exponent) / 2;
}

// The formula alone gives 2^-10, about 0.001, at t = 0, so the end needs its own answer.
float inExpo(float t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); }
float outExpo(float t) { return t == 1 ? 1 : 1 - std::exp2(-10 * t); }
float inOutExpo(float t) {
    if (t == 0 || t == 1) return t;
    if (t < 0.5f) return std::exp2(20 * t - 10) / 2;
    return (2 - std::exp2(10 - 20 * t)) / 2;
}

// A quarter circle. The root needs t within -1 to 1, which evaluate() ensures.
float inCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float outCirc(float t) { return std::sqrt(1 - (t - 1) * (t - 1)); }
float inOutCirc(float t) {
    if (t < 0.5f) return (1 - std::sqrt(1 - 4 * t * t)) / 2;
    const float u = 2 * t - 2;
    return (std::sqrt(1 - u * u) + 1) / 2;
}

// Negative while t is below s / (s + 1), which is the pull back before the start: with the default
// overshoot, t = 0.5 gives about -0.088.
float inBack(float t, float s) { return t * t * ((s + 1) * t - s); }
float outBack(float t, float s) {
    const float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}
float inOutBack(float t, float s) {
    // Whatever k is, it cancels at t = 0.5, where both halves give 0.5.
    const float k = s * 1.525f;
    if (t < 0.5f) {
        const float u = 2 * t;
        return u * u * ((k + 1) * u - k) / 2;
    }
    const float u = 2 * t - 2;
    return (u * u * ((k + 1) * u + k) + 2) / 2;
}

// Elastic: an exponentially decaying sine. With an amplitude above 1 the
// phase shifts so the curve still passes through its end points.
struct ElasticShape {
    float amplitude;
    float period;
    float phase;
};

ElasticShape elasticShape(float amplitude, float period, float defaultPeriod) {
    const float p = period > 0 ? period : defaultPeriod;
    // An amplitude below 1 counts as 1, since asin() has no answer for 1 / amplitude above 1. The
    // two branches agree at 1, where asin(1) is a quarter turn; amplitude 2 gives a phase of p /
    // 12.
    if (amplitude < 1) return {1, p, p / 4};
    return {amplitude, p, p / (2 * kPi) * std::asin(1 / amplitude)};
}

float inElastic(float t, const ElasticShape& e) {
    if (t == 0 || t == 1) return t;
    const float u = t - 1;
    // As t nears 1 the sine nears -1 / amplitude, so the product nears 1 whatever the amplitude.
    // At t = 0 a small remainder of the decay would be left, hence the test above.
    return -(e.amplitude * std::exp2(10 * u) * std::sin((u - e.phase) * 2 * kPi / e.period));
}
float outElastic(float t, const ElasticShape& e) {
    if (t == 0 || t == 1) return t;
    return e.amplitude * std::exp2(-10 * t) * std::sin((t - e.phase) * 2 * kPi / e.period) + 1;
}
float inOutElastic(float t, const ElasticShape& e) {
    if (t == 0 || t == 1) return t;
    const float u = 2 * t - 1;
    // Shared by both halves: at u = 0 it is -1 / amplitude, so the first gives 0.5 and the second
    // -0.5 + 1, and they meet.
    const float wave = std::sin((u - e.phase) * 2 * kPi / e.period);
    if (u < 0) return -0.5f * e.amplitude * std::exp2(10 * u) * wave;
    return 0.5f * e.amplitude * std::exp2(-10 * u) * wave + 1;
}

// Four parabolas, each shifted to its own lowest point. They meet at height 1, since k equals d *
// d: at t = 1 / d the first gives 1, and the second gives 0.25 + 0.75. The low points between the
// hits rise from 0.75 to 0.9375 and 0.984375.
float outBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}
float inBounce(float t) { return 1 - outBounce(1 - t); }
float inOutBounce(float t) {
    if (t < 0.5f) return inBounce(2 * t) / 2;
    return outBounce(2 * t - 1) / 2 + 0.5f;
}

}  // namespace

float EaseCurve::evaluate(float t) const {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return inPower(t, 2);
        case Ease::OutQuad: return outPower(t, 2);
        case Ease::InOutQuad: return inOutPower(t, 2);
        case Ease::InCubic: return inPower(t, 3);
        case Ease::OutCubic: return outPower(t, 3);
        case Ease::InOutCubic: return inOutPower(t, 3);
        case Ease::InQuart: return inPower(t, 4);
        case Ease::OutQuart: return outPower(t, 4);
        case Ease::InOutQuart: return inOutPower(t, 4);
        case Ease::InQuint: return inPower(t, 5);
        case Ease::OutQuint: return outPower(t, 5);
        case Ease::InOutQuint: return inOutPower(t, 5);
        case Ease::InExpo: return inExpo(t);
        case Ease::OutExpo: return outExpo(t);
        case Ease::InOutExpo: return inOutExpo(t);
        case Ease::InCirc: return inCirc(t);
        case Ease::OutCirc: return outCirc(t);
        case Ease::InOutCirc: return inOutCirc(t);
        case Ease::InBack: return inBack(t, overshoot);
        case Ease::OutBack: return outBack(t, overshoot);
        case Ease::InOutBack: return inOutBack(t, overshoot);
        // The last argument is the period used when the curve's own is 0 or less.
        case Ease::InElastic: return inElastic(t, elasticShape(amplitude, period, 0.3f));
        case Ease::OutElastic: return outElastic(t, elasticShape(amplitude, period, 0.3f));
        case Ease::InOutElastic: return inOutElastic(t, elasticShape(amplitude, period, 0.45f));
        case Ease::InBounce: return inBounce(t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce: return inOutBounce(t);
    }
    // Reached only by a value that is none of the enumerators; it reads as linear.
    return t;
}

}  // namespace engine
