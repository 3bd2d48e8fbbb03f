#include "platform/PlatformServices.h"

#include <utility>

#include "engine/core/RunLocal.h"
#include "platform/DesktopAnalytics.h"
#include "platform/DesktopGameServices.h"
#include "platform/DesktopHaptics.h"

namespace tunefall {

namespace {

engine::RunLocal<std::shared_ptr<Analytics>> currentAnalytics;
engine::RunLocal<std::shared_ptr<Haptics>> currentHaptics;
engine::RunLocal<std::shared_ptr<GameServices>> currentGameServices;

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

std::shared_ptr<Analytics> PlatformServices::useAnalytics(std::shared_ptr<Analytics> analytics) {
    return std::exchange(*currentAnalytics, std::move(analytics));
}

std::shared_ptr<Haptics> PlatformServices::useHaptics(std::shared_ptr<Haptics> haptics) {
    return std::exchange(*currentHaptics, std::move(haptics));
}

std::shared_ptr<GameServices> PlatformServices::useGameServices(std::shared_ptr<GameServices> services) {
    return std::exchange(*currentGameServices, std::move(services));
}

}  // namespace tunefall
