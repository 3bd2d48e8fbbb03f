/*
 * Keeps one shared pointer per service for the current engine run and hands out references to what
 * it points at. The getters go through madeOnFirstUse, which builds a desktop implementation only
 * while the slot is empty; the use functions swap the slot's pointer and return the old one. An
 * implementation put in before the first getter call therefore keeps the desktop one from being
 * built. Nothing here locks, hence the main thread rule.
 */
#include "platform/PlatformServices.h"

#include <utility>

#include "engine/core/RunLocal.h"
#include "platform/DesktopAnalytics.h"
#include "platform/DesktopGameServices.h"
#include "platform/DesktopHaptics.h"
#include "platform/DesktopLinkOpener.h"
#include "platform/DesktopPrimaryAds.h"
#include "platform/DesktopRuntimePermissions.h"
#include "platform/DesktopSecondaryAds.h"
#include "platform/DesktopShareSheet.h"

namespace tunefall {

namespace {

// A null pointer in a slot means "not made yet". The slots are independent, so swapping one
// service leaves the others alone.
engine::RunLocal<std::shared_ptr<Analytics>> currentAnalytics;
engine::RunLocal<std::shared_ptr<Haptics>> currentHaptics;
engine::RunLocal<std::shared_ptr<GameServices>> currentGameServices;
engine::RunLocal<std::shared_ptr<PrimaryAds>> currentPrimaryAds;
engine::RunLocal<std::shared_ptr<SecondaryAds>> currentSecondaryAds;
engine::RunLocal<std::shared_ptr<LinkOpener>> currentLinkOpener;
engine::RunLocal<std::shared_ptr<ShareSheet>> currentShareSheet;
engine::RunLocal<std::shared_ptr<RuntimePermissions>> currentPermissions;

// The service in `slot`, made by `make` on first use.
template <class Service, class Make>
Service& madeOnFirstUse(engine::RunLocal<std::shared_ptr<Service>>& slot, Make make) {
    if (!*slot) slot = make();
    // The first star reaches the run's shared pointer, the second the service. The reference
    // shares no ownership: once a use function has replaced the service and the last pointer to it
    // is dropped, a reference kept from earlier dangles, so ask the getter again instead of
    // storing its result.
    return **slot;
}

}  // namespace

Analytics& PlatformServices::analytics() {
    return madeOnFirstUse(currentAnalytics, [] { return std::make_shared<DesktopAnalytics>(); });
}

Haptics& PlatformServices::haptics() {
    return madeOnFirstUse(currentHaptics, [] { return std::make_shared<DesktopHaptics>(); });
}

GameServices& PlatformServices::gameServices() {
    return madeOnFirstUse(currentGameServices, [] { return std::make_shared<DesktopGameServices>(); });
}

PrimaryAds& PlatformServices::primaryAds() {
    // The configuration is worked out inside the lambda, so this happens at the first use in a run
    // and not at all when another implementation is already in the slot.
    return madeOnFirstUse(currentPrimaryAds,
                          [] { return DesktopPrimaryAds::create(DesktopPrimaryAdsConfig::forCurrentEngine()); });
}

SecondaryAds& PlatformServices::secondaryAds() {
    return madeOnFirstUse(currentSecondaryAds,
                          [] { return DesktopSecondaryAds::create(DesktopSecondaryAdsConfig::forCurrentEngine()); });
}

LinkOpener& PlatformServices::linkOpener() {
    return madeOnFirstUse(currentLinkOpener, [] { return std::make_shared<DesktopLinkOpener>(); });
}

ShareSheet& PlatformServices::shareSheet() {
    return madeOnFirstUse(currentShareSheet, [] { return std::make_shared<DesktopShareSheet>(); });
}

RuntimePermissions& PlatformServices::permissions() {
    return madeOnFirstUse(currentPermissions, [] { return std::make_shared<DesktopRuntimePermissions>(); });
}

std::shared_ptr<Analytics> PlatformServices::useAnalytics(std::shared_ptr<Analytics> analytics) {
    // The old pointer moves out to the caller, and dropping the result may destroy the old service
    // at once. With a scripted service in the slot, passing null returns that service and the next
    // getter call builds a desktop one. The other use functions work the same way.
    return std::exchange(*currentAnalytics, std::move(analytics));
}

std::shared_ptr<Haptics> PlatformServices::useHaptics(std::shared_ptr<Haptics> haptics) {
    return std::exchange(*currentHaptics, std::move(haptics));
}

std::shared_ptr<GameServices> PlatformServices::useGameServices(std::shared_ptr<GameServices> services) {
    return std::exchange(*currentGameServices, std::move(services));
}

std::shared_ptr<PrimaryAds> PlatformServices::usePrimaryAds(std::shared_ptr<PrimaryAds> ads) {
    return std::exchange(*currentPrimaryAds, std::move(ads));
}

std::shared_ptr<SecondaryAds> PlatformServices::useSecondaryAds(std::shared_ptr<SecondaryAds> ads) {
    return std::exchange(*currentSecondaryAds, std::move(ads));
}

std::shared_ptr<LinkOpener> PlatformServices::useLinkOpener(std::shared_ptr<LinkOpener> opener) {
    return std::exchange(*currentLinkOpener, std::move(opener));
}

std::shared_ptr<ShareSheet> PlatformServices::useShareSheet(std::shared_ptr<ShareSheet> sheet) {
    return std::exchange(*currentShareSheet, std::move(sheet));
}

std::shared_ptr<RuntimePermissions> PlatformServices::usePermissions(std::shared_ptr<RuntimePermissions> permissions) {
    return std::exchange(*currentPermissions, std::move(permissions));
}

}  // namespace tunefall
