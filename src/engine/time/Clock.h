#pragma once
// The engine's clocks. Time advances only in advance(), once per frame, by a
// delta that is never clamped. Totals are kept in integer nanoseconds so
// that long runs of small steps do not drift; readers get seconds.
#include <cstdint>

namespace engine {

class Clock {
public:
    void advance(double unscaledDeltaSeconds);
    void markSceneLoaded() { sceneLoadedAt_ = scaledNanos_; }

    // Inside a fixed step the frame delta reads as the fixed step.
    float deltaTime() const { return inFixedStep_ ? fixedDelta_ : static_cast<float>(delta_); }
    void beginFixedStep() { inFixedStep_ = true; }
    void endFixedStep() { inFixedStep_ = false; }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    double time() const { return scaledNanos_ * 1e-9; }
    double unscaledTime() const { return unscaledNanos_ * 1e-9; }
    double timeSinceSceneLoad() const { return (scaledNanos_ - sceneLoadedAt_) * 1e-9; }
    std::uint64_t frameCount() const { return frames_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    float fixedDeltaTime() const { return fixedDelta_; }
    void setFixedDeltaTime(float seconds) { fixedDelta_ = seconds > 0 ? seconds : fixedDelta_; }

    // Fixed steps due this frame; consumes them from the accumulator.
    int takeFixedSteps();

private:
    double delta_ = 0;
    double unscaledDelta_ = 0;
    std::int64_t scaledNanos_ = 0;
    std::int64_t unscaledNanos_ = 0;
    std::int64_t sceneLoadedAt_ = 0;
    std::int64_t fixedAccumulatorNanos_ = 0;
    std::uint64_t frames_ = 0;
    float timeScale_ = 1;
    float fixedDelta_ = 0.02f;
    bool inFixedStep_ = false;
};

}  // namespace engine
