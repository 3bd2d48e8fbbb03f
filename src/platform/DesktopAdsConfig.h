#pragma once
// How the desktop advertisement SDKs behave: per format (or placement) the
// chance a load fills, its latency, failures, the ad's length and what the
// viewer does with a shown ad, all drawn from a seeded generator so a run
// replays. In scripted mode nothing happens by itself: a test raises each
// event by hand, in any order.
#include <cstdint>
#include <map>
#include <string>

#include "platform/PrimaryAds.h"

namespace tunefall {

enum class AdViewer {
    WatchesToEnd,  // closes the ad just after its countdown ends
    ClosesEarly,   // closes it after closesEarlyAfterSeconds (before the end: a skip)
    NeverCloses,   // leaves it up
    Person,        // only a click on "Đóng" closes it (a window's default)
};

struct AdBehaviour {
    double fillRate = 1;               // chance that a load (that did not fail) fills
    double loadLatencySeconds = 1;     // from load to its result
    double loadErrorRate = 0;          // chance that a load fails with a network error
    double presentErrorRate = 0;       // chance that a show fails to present
    double lengthSeconds = 5;          // the ad's countdown
    AdViewer viewer = AdViewer::WatchesToEnd;
    double closesEarlyAfterSeconds = 1.5;
};

// A viewer who watches to the end closes the ad this long after its countdown.
inline constexpr double kCloseAfterEndSeconds = 0.5;

struct DesktopPrimaryAdsConfig {
    std::uint64_t seed = 1;
    bool scripted = false;
    double initialiseSeconds = 0.3;
    AdBehaviour interstitial;
    AdBehaviour rewarded;
    AdBehaviour rewardedInterstitial;
    AdBehaviour banner;  // only its load settings apply

    AdBehaviour& behaviour(FullScreenFormat format);
    const AdBehaviour& behaviour(FullScreenFormat format) const;
    // The same behaviour for every format and the banner.
    DesktopPrimaryAdsConfig& setAll(const AdBehaviour& all);
    // The configuration of the running engine's desktop build: a person
    // closes ads in a window, the viewer watches them to the end headless.
    static DesktopPrimaryAdsConfig forCurrentEngine();
};

struct DesktopSecondaryAdsConfig {
    std::uint64_t seed = 2;
    bool scripted = false;
    double initialiseSeconds = 0.3;
    std::string defaultPlacement = "video";
    // Every placement the game knows; showing another one fails.
    std::map<std::string, AdBehaviour> placements{{"video", {}}, {"rewardedVideo", {}}};
    // A placement whose load did not fill tries again after this long.
    double retrySeconds = 10;

    DesktopSecondaryAdsConfig& setAll(const AdBehaviour& all);
    static DesktopSecondaryAdsConfig forCurrentEngine();
};

}  // namespace tunefall
