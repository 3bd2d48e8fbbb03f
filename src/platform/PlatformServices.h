#pragma once
// Where game code finds the phone's services. Each engine run starts with the
// desktop implementations, made on first use; a test swaps in a scripted one
// for the rest of its run. Main thread only (the services themselves may be
// called from any thread).
#include <memory>

#include "platform/Analytics.h"
#include "platform/GameServices.h"
#include "platform/Haptics.h"
#include "platform/LinkOpener.h"
#include "platform/PrimaryAds.h"
#include "platform/RuntimePermissions.h"
#include "platform/SecondaryAds.h"
#include "platform/ShareSheet.h"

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
    static LinkOpener& linkOpener();
    static ShareSheet& shareSheet();
    static RuntimePermissions& permissions();

    // Replace the current implementation and return the one replaced (none
    // when it was never made). Null brings back a fresh desktop one on next use.
    static std::shared_ptr<Analytics> useAnalytics(std::shared_ptr<Analytics> analytics);
    static std::shared_ptr<Haptics> useHaptics(std::shared_ptr<Haptics> haptics);
    static std::shared_ptr<GameServices> useGameServices(std::shared_ptr<GameServices> services);
    static std::shared_ptr<PrimaryAds> usePrimaryAds(std::shared_ptr<PrimaryAds> ads);
    static std::shared_ptr<SecondaryAds> useSecondaryAds(std::shared_ptr<SecondaryAds> ads);
    static std::shared_ptr<LinkOpener> useLinkOpener(std::shared_ptr<LinkOpener> opener);
    static std::shared_ptr<ShareSheet> useShareSheet(std::shared_ptr<ShareSheet> sheet);
    static std::shared_ptr<RuntimePermissions> usePermissions(std::shared_ptr<RuntimePermissions> permissions);
};

}  // namespace tunefall
