#pragma once
// The haptics service of desktop builds and tests: records every call and,
// when a game controller is connected, rumbles it instead of the phone's
// motor. The rumble goes to the running engine's input unless a test hands
// in its own.
#include <functional>
#include <mutex>
#include <vector>

#include "platform/BoundedHistory.h"
#include "platform/HapticCall.h"
#include "platform/Haptics.h"

namespace tunefall {

// One rumble of a controller's two motors (strengths 0..1).
struct Rumble {
    float lowFrequency = 0;
    float highFrequency = 0;
    int milliseconds = 0;
    bool operator==(const Rumble&) const = default;
};

class DesktopHaptics : public Haptics {
public:
    // Returns whether a controller took the rumble.
    using RumbleOutput = std::function<bool(const Rumble&)>;

    DesktopHaptics();
    explicit DesktopHaptics(RumbleOutput output);

    void playImpact(HapticImpact impact) override;
    void playContinuous(float intensity, float sharpness, float durationSeconds) override;
    void stopContinuous() override;
    void setHapticsActive(bool active) override;
    bool hapticsActive() const override;

    // How an impact feels on a controller.
    static Rumble impactRumble(HapticImpact impact);
    // The motors follow the intensity, the high one also the sharpness.
    static Rumble continuousRumble(float intensity, float sharpness, float durationSeconds);

    // The latest calls (BoundedHistory), oldest first.
    std::vector<HapticCall> calls() const;

private:
    // Both run with mutex_ held.
    void record(HapticCall call);
    void stopRunningBuzz();

    mutable std::mutex mutex_;
    RumbleOutput output_;
    BoundedHistory<HapticCall> calls_;
    bool active_ = true;
    bool continuousRunning_ = false;
};

}  // namespace tunefall
