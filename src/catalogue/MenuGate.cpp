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

engine::Routine MenuGate::enter(std::string scene, std::function<void()> prepare, std::function<void()> onFailed) {
    co_await engine::wait::seconds(kPauseSeconds);
    if (prepare) prepare();
    AdsManager* ads = AdsManager::ins->get();
    if (ads && UserLocalData::getNumberTimePlayGame() >= GameConstants::MIN_PLAYS_BEFORE_START_ADS) {
        // Shared with the callbacks, which may outlive this routine.
        auto go = std::make_shared<bool>(false);
        ads->ShowAdsAndLoading(
            false,
            [go](bool shown) {
                if (!shown) *go = true;
            },
            [go] { *go = true; });
        co_await engine::wait::until([go] { return *go; });
    }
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
