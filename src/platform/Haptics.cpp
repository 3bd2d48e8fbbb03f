/*
 * Gives each impact strength its lower-case name; a value outside the enum falls back to "light".
 */
#include "platform/Haptics.h"

namespace tunefall {

const char* hapticImpactName(HapticImpact impact) {
    switch (impact) {
        case HapticImpact::Light: return "light";
        case HapticImpact::Medium: return "medium";
        case HapticImpact::Heavy: return "heavy";
    }
    return "light";
}

}  // namespace tunefall
