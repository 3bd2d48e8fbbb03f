/*
 * Picks the settings of the simulated ad SDKs by format or placement, and adapts the defaults to
 * the running engine. With a window, full-screen ads wait for a person to close them; without one,
 * or with no engine running, the default viewer stays.
 */
#include "platform/DesktopAdsConfig.h"

#include "engine/core/Engine.h"

namespace tunefall {

namespace {
bool engineHasWindow() {
    engine::Engine* running = engine::Engine::current();
    return running && running->window();
}
}  // namespace

// Returns a reference into this configuration, so a caller can change one format in place.
// Interstitial shares the final return with any value outside the enum.
AdBehaviour& DesktopPrimaryAdsConfig::behaviour(FullScreenFormat format) {
    switch (format) {
        case FullScreenFormat::Rewarded: return rewarded;
        case FullScreenFormat::RewardedInterstitial: return rewardedInterstitial;
        case FullScreenFormat::Interstitial: break;
    }
    return interstitial;
}

const AdBehaviour& DesktopPrimaryAdsConfig::behaviour(FullScreenFormat format) const {
    // The cast is only there to share the switch; the other overload writes nothing, and the
    // result is const again.
    return const_cast<DesktopPrimaryAdsConfig*>(this)->behaviour(format);
}

DesktopPrimaryAdsConfig& DesktopPrimaryAdsConfig::setAll(const AdBehaviour& all) {
    interstitial = rewarded = rewardedInterstitial = banner = all;
    return *this;
}

DesktopPrimaryAdsConfig DesktopPrimaryAdsConfig::forCurrentEngine() {
    DesktopPrimaryAdsConfig config;
    if (engineHasWindow()) {
        // The banner is left out because its viewer setting is not used.
        for (AdBehaviour* behaviour : {&config.interstitial, &config.rewarded, &config.rewardedInterstitial}) {
            behaviour->viewer = AdViewer::Person;
        }
    }
    return config;
}

DesktopSecondaryAdsConfig& DesktopSecondaryAdsConfig::setAll(const AdBehaviour& all) {
    // Changes only the placements present now; one added afterwards keeps its own behaviour.
    for (auto& [placement, behaviour] : placements) behaviour = all;
    return *this;
}

DesktopSecondaryAdsConfig DesktopSecondaryAdsConfig::forCurrentEngine() {
    DesktopSecondaryAdsConfig config;
    if (engineHasWindow()) {
        for (auto& [placement, behaviour] : config.placements) behaviour.viewer = AdViewer::Person;
    }
    return config;
}

}  // namespace tunefall
