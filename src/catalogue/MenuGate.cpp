#include "catalogue/MenuGate.h"

#include <memory>

#include "core/AlphaLoading.h"
#include "core/GameConstants.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "services/AdsManager.h"
#include "services/UserLocalData.h"

namespace tunefall {

namespace {

// True once the start may go on: at once before the player's second recorded
// play or without an advertisement service, else when the interstitial
// opportunity has passed. Shared with the callbacks, which may outlive the
// routine waiting on it.
std::shared_ptr<const bool> passInterstitial() {
    auto released = std::make_shared<bool>(false);
    AdsManager* ads = AdsManager::ins->get();
    if (!ads || UserLocalData::getNumberTimePlayGame() < GameConstants::MIN_PLAYS_BEFORE_START_ADS) {
        *released = true;
        return released;
    }
    ads->ShowAdsAndLoading(
        false,
        [released](bool shown) {
            if (!shown) *released = true;
        },
        [released] { *released = true; });
    return released;
}

}  // namespace

engine::Routine MenuGate::enter(std::string scene, std::function<void()> prepare, std::function<void()> onFailed) {
    co_await engine::wait::seconds(kPauseSeconds);
    if (prepare) prepare();
    // A named wait: g++ 12 releases a capture of a wait written inside the
    // co_await expression twice when the routine is stopped while waiting.
    engine::WaitAwaiter passed = engine::wait::until([released = passInterstitial()] { return *released; });
    co_await passed;
    co_await load(std::move(scene), std::move(onFailed));
}

engine::Routine MenuGate::load(std::string scene, std::function<void()> onFailed) {
    engine::Engine* running = engine::Engine::current();
    if (!running) co_return;
    engine::SceneLoad loading = running->scenes().loadSceneAsync(scene);
    co_await engine::wait::done(loading);
    if (!loading.failed()) co_return;
    engine::Log::error("Scene " + scene + " could not be loaded; staying on this screen");
    if (AlphaLoading* overlay = AlphaLoading::instance->get()) overlay->EndLoading();
    if (onFailed) onFailed();
}

}  // namespace tunefall
