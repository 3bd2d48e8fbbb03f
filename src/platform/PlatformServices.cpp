#include "platform/PlatformServices.h"

#include <utility>

#include "engine/core/RunLocal.h"
#include "platform/DesktopAnalytics.h"
#include "platform/DesktopGameServices.h"
#include "platform/DesktopHaptics.h"
#include "platform/DesktopPrimaryAds.h"
#include "platform/DesktopSecondaryAds.h"

namespace tunefall {

namespace {

engine::RunLocal<std::shared_ptr<Analytics>> currentAnalytics;
engine::RunLocal<std::shared_ptr<Haptics>> currentHaptics;
engine::RunLocal<std::shared_ptr<GameServices>> currentGameServices;
engine::RunLocal<std::shared_ptr<PrimaryAds>> currentPrimaryAds;
engine::RunLocal<std::shared_ptr<SecondaryAds>> currentSecondaryAds;

}  // namespace

Analytics& PlatformServices::analytics() {
    if (!*currentAnalytics) currentAnalytics = std::make_shared<DesktopAnalytics>();
    return **currentAnalytics;
}

Haptics& PlatformServices::haptics() {
    if (!*currentHaptics) currentHaptics = std::make_shared<DesktopHaptics>();
    return **currentHaptics;
}

GameServices& PlatformServices::gameServices() {
    if (!*currentGameServices) currentGameServices = std::make_shared<DesktopGameServices>();
    return **currentGameServices;
}

PrimaryAds& PlatformServices::primaryAds() {
    if (!*currentPrimaryAds) currentPrimaryAds = DesktopPrimaryAds::create(DesktopPrimaryAdsConfig::forCurrentEngine());
    return **currentPrimaryAds;
}

SecondaryAds& PlatformServices::secondaryAds() {
    if (!*currentSecondaryAds) {
        currentSecondaryAds = DesktopSecondaryAds::create(DesktopSecondaryAdsConfig::forCurrentEngine());
    }
    return **currentSecondaryAds;
}

std::shared_ptr<Analytics> PlatformServices::useAnalytics(std::shared_ptr<Analytics> analytics) {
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

}  // namespace tunefall
