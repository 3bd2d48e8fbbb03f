/*
 * Runs the revival offer from its opening to revival or game over. Enabling it starts the
 * countdown, whose end hides the panel and requests the advertisement, while Skip goes straight to
 * the game over. The play controller is looked up again at each outcome, because the outcomes can
 * arrive much later.
 */
#include "rhythm/ReplayGame.h"

#include "core/AlphaLoading.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "rhythm/GameController.h"
#include "services/AdsManager.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<ReplayGame>();

void endLoadingOverlay() {
    if (AlphaLoading* overlay = AlphaLoading::instance->get()) overlay->EndLoading();
}

void endGame() {
    if (GameController* game = GameController::THIS->get()) game->gameOver();
    endLoadingOverlay();
}

}  // namespace

void ReplayGame::onEnable() {
    if (TimeCountDown* countdown = txtCountDown.get()) {
        // The callback asks this reference again, since the countdown may outlive the component.
        engine::Ref<ReplayGame> self = this;
        countdown->StartRun(
            kOfferSeconds,
            [self](bool finished) {
                if (ReplayGame* offer = self.get()) offer->OnCountdownEnd(finished);
            },
            [](int) {});
    }
    const AdsManager* ads = AdsManager::ins->get();
    // Checked after the countdown has started, so Skip also has to stop it.
    if (!ads || !ads->IsRewardedInterstitialAdReady()) Skip();
}

void ReplayGame::OnCountdownEnd(bool /*finished*/) {
    hide();
    ShowAdsRewardToRevival();
}

// The song's score stays with the play controller through a revival: the
// song's end or the game over banks it, once.
void ReplayGame::ShowAdsRewardToRevival() {
    AdsManager* ads = AdsManager::ins->get();
    if (!ads) {
        endGame();
        return;
    }
    // The first callback is the rewarded outcome; the other two both end the game. None of them
    // refers to the panel, which is hidden by now.
    ads->ShowRewardedInterstitialAd(
        [] {
            if (GameController* game = GameController::THIS->get()) game->Revival();
            endLoadingOverlay();
        },
        endGame, endGame);
}

void ReplayGame::Skip() {
    hide();
    if (GameController* game = GameController::THIS->get()) game->gameOver();
    if (TimeCountDown* countdown = txtCountDown.get()) countdown->Stop();
}

void ReplayGame::hide() {
    if (sceneObject().activeSelf()) sceneObject().setActive(false);
}

}  // namespace tunefall
