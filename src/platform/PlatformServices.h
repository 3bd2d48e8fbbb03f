#pragma once
// Where game code finds the phone's services. Each engine run starts with the
// desktop implementations, made on first use; a test swaps in a scripted one
// for the rest of its run. Main thread only (the services themselves may be
// called from any thread).
#include <memory>

#include "platform/Analytics.h"
#include "platform/GameServices.h"
#include "platform/Haptics.h"
#include "platform/PrimaryAds.h"
#include "platform/SecondaryAds.h"

namespace tunefall {

class PlatformServices {
public:
    static Analytics& analytics();
    static Haptics& haptics();
    static GameServices& gameServices();
    // The two advertisement SDKs (desktop: DesktopPrimaryAds and
    // DesktopSecondaryAds with DesktopPrimaryAdsConfig::forCurrentEngine()).
    static PrimaryAds& primaryAds();
    static SecondaryAds& secondaryAds();

    // Replace the current implementation and return the one replaced (none
    // when it was never made). Null brings back a fresh desktop one on next use.
    static std::shared_ptr<Analytics> useAnalytics(std::shared_ptr<Analytics> analytics);
    static std::shared_ptr<Haptics> useHaptics(std::shared_ptr<Haptics> haptics);
    static std::shared_ptr<GameServices> useGameServices(std::shared_ptr<GameServices> services);
    static std::shared_ptr<PrimaryAds> usePrimaryAds(std::shared_ptr<PrimaryAds> ads);
    static std::shared_ptr<SecondaryAds> useSecondaryAds(std::shared_ptr<SecondaryAds> ads);
};

}  // namespace tunefall
