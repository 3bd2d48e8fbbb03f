/*
 * Checks the engine's easing curves against closed formulas, once through a running tween and once
 * by evaluating EaseCurve directly. Each row of kCases pairs an ease with its formula, and the
 * parameterised suite runs both of its tests on each row. The remaining tests cover curves with
 * their own overshoot, amplitude and period, and the ease a tween gets when none is chosen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "engine/tween/Tweens.h"
#include "support/TestEngine.h"

using namespace engine;
using tunefall::test::TestEngine;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;

// Four parabolas of equal steepness that meet at height 1. At t = 1/d the first gives 7.5625 /
// 2.75² = 1, and the second starts there with 7.5625 · (0.5 / 2.75)² + 0.75 = 0.25 + 0.75 = 1.
double outBounce(double t) {
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return n * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
    if (t < 2.5 / d) return n * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
    return n * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
}

// The halves join at t = 0.5: the first gives ((c + 1) − c) / 2 = 0.5 and the second (−(c + 1) + c
// + 2) / 2 = 0.5.
double inOutBack(double t) {
    const double c = kBack * 1.525;
    if (t < 0.5) return std::pow(2 * t, 2) * ((c + 1) * 2 * t - c) / 2;
    return (std::pow(2 * t - 2, 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
}

struct EaseCase {
    Ease ease;
    // Also becomes the suffix of the test name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    // Works in double, so the reference is finer than the float results it is compared with.
    std::function<double(double)> expected;
};

// The textbook closed forms, written independently of the engine's code.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", [](double t) { return t; }},
    {Ease::InSine, "InSine", [](double t) { return 1 - std::cos(t * kPi / 2); }},
    {Ease::OutSine, "OutSine", [](double t) { return std::sin(t * kPi / 2); }},
    {Ease::InOutSine, "InOutSine", [](double t) { return -(std::cos(kPi * t) - 1) / 2; }},
    {Ease::InQuad, "InQuad", [](double t) { return t * t; }},
    {Ease::OutQuad, "OutQuad", [](double t) { return 1 - (1 - t) * (1 - t); }},
    {Ease::InOutQuad, "InOutQuad", [](double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2; }},
    {Ease::InCubic, "InCubic", [](double t) { return t * t * t; }},
    {Ease::OutCubic, "OutCubic", [](double t) { return 1 - std::pow(1 - t, 3); }},
    {Ease::InOutCubic, "InOutCubic",
     [](double t) { return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2; }},
    {Ease::InQuart, "InQuart", [](double t) { return std::pow(t, 4); }},
    {Ease::OutQuart, "OutQuart", [](double t) { return 1 - std::pow(1 - t, 4); }},
    {Ease::InOutQuart, "InOutQuart",
     [](double t) { return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2; }},
    {Ease::InQuint, "InQuint", [](double t) { return std::pow(t, 5); }},
    {Ease::OutQuint, "OutQuint", [](double t) { return 1 - std::pow(1 - t, 5); }},
    {Ease::InOutQuint, "InOutQuint",
     [](double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2; }},
    {Ease::InExpo, "InExpo", [](double t) { return t == 0 ? 0 : std::pow(2, 10 * t - 10); }},
    {Ease::OutExpo, "OutExpo", [](double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }},
    {Ease::InOutExpo, "InOutExpo",
     [](double t) {
         // The formula alone misses the ends: at t = 0 it gives 2^−10 / 2, about 0.0005, instead
         // of 0.
         if (t == 0 || t == 1) return t;
         return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
     }},
    {Ease::InCirc, "InCirc", [](double t) { return 1 - std::sqrt(1 - t * t); }},
    {Ease::OutCirc, "OutCirc", [](double t) { return std::sqrt(1 - std::pow(t - 1, 2)); }},
    {Ease::InOutCirc, "InOutCirc",
     [](double t) {
         // Two quarter circles of half size. At t = 0.5 both roots are zero and both branches give
         // 0.5.
         return t < 0.5 ? (1 - std::sqrt(1 - std::pow(2 * t, 2))) / 2
                        : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
     }},
    {Ease::InBack, "InBack", [](double t) { return (kBack + 1) * t * t * t - kBack * t * t; }},
    {Ease::OutBack, "OutBack",
     [](double t) { return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2); }},
    {Ease::InOutBack, "InOutBack", inOutBack},
    {Ease::InElastic, "InElastic",
     [](double t) {
         // At t = 0 the sine is 0.5, so without this line the curve would start near −0.0005.
         if (t == 0 || t == 1) return t;
         return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * (2 * kPi / 3));
     }},
    {Ease::OutElastic, "OutElastic",
     [](double t) {
         // The swing has not quite died out at t = 1, where the formula gives about 1.0005.
         if (t == 0 || t == 1) return t;
         return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (2 * kPi / 3)) + 1;
     }},
    {Ease::InOutElastic, "InOutElastic",
     [](double t) {
         if (t == 0 || t == 1) return t;
         // Shared by both halves. At t = 0.5 the sine is −1, which makes the first branch 1 / 2
         // and the second −1 / 2 + 1, so they join at 0.5.
         const double wave = std::sin((20 * t - 11.125) * (2 * kPi / 4.5));
         return t < 0.5 ? -(std::pow(2, 20 * t - 10) * wave) / 2 : std::pow(2, -20 * t + 10) * wave / 2 + 1;
     }},
    {Ease::InBounce, "InBounce", [](double t) { return 1 - outBounce(1 - t); }},
    {Ease::OutBounce, "OutBounce", outBounce},
    {Ease::InOutBounce, "InOutBounce",
     [](double t) { return t < 0.5 ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2; }},
};

class EaseFamilies : public ::testing::TestWithParam<EaseCase> {};

// A one-second tween from 10 to 30 stepped in quarter seconds shows
// 10 + 20 × ease(t) at every quarter.
TEST_P(EaseFamilies, TweenValueFollowsTheClosedForm) {
    TestEngine test;
    const EaseCase& c = GetParam();
    float value = 10;
    // The tween has no start value of its own: 10 comes from the getter. Both lambdas refer to the
    // local variable, which must therefore outlive the steps below.
    Tweens::to([&] { return value; }, [&](float v) { value = v; }, 30.0f, 1.0f).ease(c.ease);
    EXPECT_FLOAT_EQ(value, 10);
    for (int quarter = 1; quarter <= 4; ++quarter) {
        // One frame of 0.25 s. Quarters are exact in binary, so four of them add up to exactly one
        // second and the last step lands on the end.
        test.step(1, 0.25);
        const double t = quarter * 0.25;
        // For InQuad at t = 0.5 this expects 10 + 20 · 0.25 = 15.
        EXPECT_NEAR(value, 10 + 20 * c.expected(t), 1e-4) << c.name << " at t=" << t;
    }
    EXPECT_EQ(value, 30.0f) << "the end is written exactly";
}

TEST_P(EaseFamilies, CurveMatchesTheClosedFormAtQuarters) {
    const EaseCase& c = GetParam();
    const EaseCurve curve{c.ease};
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        EXPECT_NEAR(curve.evaluate(static_cast<float>(t)), c.expected(t), 1e-5) << c.name << " at t=" << t;
    }
    // Compared without tolerance: an ease has to start and end on its exact values, even where its
    // formula only comes close.
    EXPECT_EQ(curve.evaluate(0), 0.0f);
    EXPECT_EQ(curve.evaluate(1), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(AllFamilies, EaseFamilies, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

TEST(EaseShape, BackOvershootAndElasticAmplitudeAndPeriodChangeTheCurve) {
    const double s = 3;
    const EaseCurve back{Ease::InBack, static_cast<float>(s)};
    // With an overshoot of 3 this is 4 · 0.125 − 3 · 0.25 = −0.25, so the curve dips below its
    // start.
    EXPECT_NEAR(back.evaluate(0.5f), (s + 1) * 0.125 - s * 0.25, 1e-6);

    const double a = 2, p = 0.5;
    const EaseCurve elastic{Ease::OutElastic, EaseCurve::kDefaultOvershoot, static_cast<float>(a),
                            static_cast<float>(p)};
    // Shifts the sine so that the curve starts at 0: at t = 0 the product is −a · (1 / a) = −1,
    // and the added 1 cancels it. The arcsine needs an amplitude of at least 1.
    const double phase = p / (2 * kPi) * std::asin(1 / a);
    const double t = 0.3;
    EXPECT_NEAR(elastic.evaluate(static_cast<float>(t)),
                a * std::pow(2, -10 * t) * std::sin((t - phase) * 2 * kPi / p) + 1, 1e-5);
}

TEST(EaseShape, DefaultIsOutQuad) {
    TestEngine test;
    float value = 0;
    Tweens::to([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    test.step(1, 0.5);
    // 1 − (1 − 0.5)² = 0.75, where a linear tween would be at 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-6);
}

}  // namespace
