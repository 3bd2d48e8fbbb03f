#pragma once
// Easing curves: map a tween's normalised time (0..1) to its progress. Every
// curve maps 0 to 0 and 1 to 1 exactly, so a tween starts and ends on its
// start and end values; Back and Elastic overshoot in between.
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// A curve with its shape parameters. `overshoot` shapes Back; `amplitude`
// (at least 1) and `period` (0: 0.3, or 0.45 for InOutElastic) shape Elastic.
struct EaseCurve {
    static constexpr float kDefaultOvershoot = 1.70158f;

    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    float amplitude = 1;
    float period = 0;

    float evaluate(float t) const;
};

}  // namespace engine
