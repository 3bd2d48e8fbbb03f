/*
 * Runs the hub screen: on start it closes the loading overlay, if there is one, and requests the
 * theme, which begins from a callback once its clip is loaded. Quitting goes through a message
 * window found by way of sceneController, and only its OK callback ends the application. Both
 * paths finish in callbacks that run later, so they hold Refs and test them before use.
 */
#include "catalogue/MainMenu.h"

#include "core/AlphaLoading.h"
#include "core/AudioKeys.h"
#include "core/AudioManager2.h"
#include "core/popups/CommonPopupWindow.h"
#include "core/popups/PopupWindowManager.h"
#include "core/sceneflow/SceneControllerBase.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/log/Log.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<MainMenu>();
}  // namespace

void MainMenu::describe(engine::Schema<MainMenu>& s) {
    s.field("sceneController", &MainMenu::sceneController).method("AskToQuit", &MainMenu::AskToQuit);
}

void MainMenu::onStart() {
    if (AlphaLoading* overlay = AlphaLoading::instance->get()) overlay->EndLoading();
    PlayMenuMusic();
}

// Decoded off the frame thread: the hub comes up without a stall, and the
// theme already playing (back from a menu) simply goes on.
void MainMenu::PlayMenuMusic() {
    engine::AudioClip::loadAsync(AudioKeys::BGM_FOLDER + kMenuMusic)
        .onCompleted([self = engine::Ref<MainMenu>(this)](const engine::AudioClipRequest& request) {
            // The menu may be gone by the time the clip arrives; self then tests false and no
            // music is started over the next screen.
            AudioManager2* sound = self ? AudioManager2::Instance() : nullptr;
            if (!sound) return;
            if (!request.clip()) {
                engine::Log::warning(std::string("Not found BGMusic: ") + kMenuMusic);
                return;
            }
            sound->PlayBGMusic(request.clip(), true);
        });
}

void MainMenu::AskToQuit() {
    // Each link may be missing, and a null at any point ends in the warning below instead of a
    // quit without asking.
    PopupWindowManager* popups = sceneController ? sceneController->GetPopupWindowManager() : nullptr;
    CommonPopupWindow* window = popups ? popups->Get<CommonPopupWindow>() : nullptr;
    if (!window) {
        engine::Log::warning("MainMenu: no message window to ask with; the game stays open");
        return;
    }
    const engine::Ref<CommonPopupWindow> asking(window);
    CommonPopupWindow::Options options;
    options.onOK = [] { engine::Application::quit(); };
    options.onCancel = [asking] {
        if (asking) asking->Hide(false);
    };
    // Dismissing through the mask counts as staying. The copy is taken here, before options is
    // moved into Show.
    options.onMask = options.onCancel;
    options.okTextKey = kQuitLabel;
    options.cancelTextKey = kStayLabel;
    window->Show(kQuitTitle, kQuitMessage, std::move(options));
}

}  // namespace tunefall
