/*
 * Names the full-screen ad formats and tells which of them are rewarded.
 */
#include "platform/PrimaryAds.h"

namespace tunefall {

const char* fullScreenFormatName(FullScreenFormat format) {
    switch (format) {
        case FullScreenFormat::Interstitial: return "interstitial";
        case FullScreenFormat::Rewarded: return "rewarded";
        case FullScreenFormat::RewardedInterstitial: return "rewarded interstitial";
    }
    return "?";
}

// Tests against the one unrewarded format, so a new enum value counts as rewarded unless excluded
// here.
bool isRewardedFormat(FullScreenFormat format) { return format != FullScreenFormat::Interstitial; }

}  // namespace tunefall
