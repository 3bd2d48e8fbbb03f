// The two buttons of the in-game display that lead out of the song's play:
// the pause panel's exit and the rewarded retry.
#include "rhythm/GameController.h"
#include "rhythm/GameUI.h"
#include "rhythm/LevelController.h"
#include "services/AdsManager.h"

namespace tunefall {
namespace {

void endGame() {
    if (GameController* controller = GameController::THIS->get()) controller->gameOver();
}

}  // namespace

void GameUI::OnPauseScreenExitButtonClick() {
    if (GameController* controller = GameController::THIS->get()) controller->GoToHome();
}

void GameUI::ShowAdsRewardToRevival() {
    AdsManager* ads = AdsManager::ins->get();
    if (!ads) {
        endGame();
        return;
    }
    ads->ShowRewardedAd(
        [] {
            GameController* controller = GameController::THIS->get();
            if (!controller) return;
            if (LevelController* level = LevelController::Instance()) level->AddScore(controller->score);
            controller->ReloadScene();
        },
        endGame, endGame);
}

}  // namespace tunefall
