#include "rhythm/SongLoadError.h"

#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "rhythm/GameController.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<SongLoadError>();
}  // namespace

// The play scene has no scene controller to initialise its popups, so the
// first error does; the back key has no popup to close here, the one way on
// is the button.
void SongLoadError::Show(SongLoadProblem problem) {
    PopupWindowManager* manager = popups.get();
    if (manager && !manager->IsInitialized()) manager->Initialize();
    CommonPopupWindow* message = manager ? manager->Get<CommonPopupWindow>() : nullptr;
    if (!message) {
        engine::Log::error("SongLoadError: no message window to tell the player with");
        return;
    }
    CommonPopupWindow::Options options;
    options.onOK = [] {
        if (GameController* controller = GameController::THIS->get()) controller->LeaveAfterLoadError();
    };
    options.okTextKey = kBackLabel;
    options.pushBackKey = false;
    options.showOverlayBg = true;
    message->Show(kTitle, problem == SongLoadProblem::Audio ? kAudioMessage : kChartMessage, std::move(options));
    shown_ = message;
}

CommonPopupWindow* SongLoadError::window() const { return shown_.get(); }

}  // namespace tunefall
