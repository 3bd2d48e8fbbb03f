#pragma once
// One call a haptics service received, as the desktop service records it.
#include "platform/Haptics.h"

namespace tunefall {

enum class HapticCallKind { Impact, Continuous, StopContinuous };

struct HapticCall {
    HapticCallKind kind = HapticCallKind::Impact;
    HapticImpact impact = HapticImpact::Light;  // Impact only
    // Continuous only, after clamping.
    float intensity = 0;
    float sharpness = 0;
    float durationSeconds = 0;
    // False when the global switch was off: the call was taken but not felt.
    bool played = true;

    bool operator==(const HapticCall&) const = default;
};

}  // namespace tunefall
