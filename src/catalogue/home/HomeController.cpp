/*
 * Starts the menu and takes the player into the overworld. Both ways in end in EnterGame, which
 * raises isEntering, starts the loading overlay and runs EnterRoutine; after a delay the routine
 * picks the scene and hands it to MenuGate. EnterNewGame only adds a wipe of the saved data before
 * that.
 */
#include "catalogue/home/HomeController.h"

#include <string>

#include "catalogue/MenuGate.h"
#include "catalogue/home/SettingController.h"
#include "core/AlphaLoading.h"
#include "core/AudioManager2.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/scene/SceneManager.h"
#include "services/UserLocalData.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<HomeController>();

// The stored overworld scene, or the first map when it names no scene there is.
std::string overworldScene() {
    UserLocalData* progress = UserLocalData::Instance();
    const std::string stored = progress ? progress->CurrentPlayerScene() : UserLocalData::kDefaultPlayerScene;
    engine::Engine* running = engine::Engine::current();
    if (stored == UserLocalData::kDefaultPlayerScene || (running && running->scenes().sceneExists(stored))) return stored;
    engine::Log::warning("The stored overworld scene " + stored + " does not exist; entering " +
                         UserLocalData::kDefaultPlayerScene);
    return UserLocalData::kDefaultPlayerScene;
}

}  // namespace

void HomeController::onStart() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlayBGMusic("lumoraTheme");
    if (AlphaLoading* overlay = AlphaLoading::instance->get()) overlay->EndLoading();
    UserLocalData::setNumberTimePlayGame(UserLocalData::getNumberTimePlayGame() + 1);
    engine::Log::info(std::string("Quality setting ") + kQualityLevel);
}

void HomeController::EnterGame() {
    if (isEntering) return;
    // Raised before the routine starts, so a second tap during the delay returns at the guard.
    isEntering = true;
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX("lumoraAccept", "");
    AlphaLoading::Instance()->StartLoading();
    startRoutine(EnterRoutine());
}

engine::Routine HomeController::EnterRoutine() {
    co_await engine::wait::seconds(kEnterSeconds);
    // The callback may run after this screen is gone, so it holds a Ref and lowers isEntering only
    // if the component still exists.
    const engine::Ref<HomeController> self(this);
    co_await MenuGate::load(overworldScene(), [self] {
        if (HomeController* home = self.get()) home->isEntering = false;
    });
}

void HomeController::ShowConfirmNewGamePopup() {
    if (engine::SceneObject* confirm = confirmNewGameContainer.get()) confirm->setActive(true);
}

void HomeController::HideConfirmNewGamePopup() {
    if (engine::SceneObject* confirm = confirmNewGameContainer.get()) confirm->setActive(false);
}

void HomeController::EnterNewGame() {
    // Checked before the wipe as well, since EnterGame's own guard would come too late to stop a
    // second reset.
    if (isEntering) return;
    UserLocalData::ResetPlayerData();
    // After the wipe the switches read as their default, on, so sound and haptics are brought in
    // line before the game is entered.
    SettingController::applyToServices();
    EnterGame();
}

}  // namespace tunefall
