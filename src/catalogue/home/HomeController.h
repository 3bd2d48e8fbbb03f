#pragma once
// The home screen ("Home"): the way into the role-playing world, where the
// player left it (continue) or from a wiped save (new game, after a
// confirmation). Opening the screen starts the menu music and counts one
// game start, which the menus' interstitial gate reads.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"

namespace tunefall {

class HomeController : public engine::Component {
public:
    static constexpr float kEnterSeconds = 1;
    // What the start-up log line names as the graphics quality: the game has one.
    static constexpr const char* kQualityLevel = "Standard";

    engine::Ref<engine::SceneObject> confirmNewGameContainer;
    bool isEntering = false;

    // Continues in the last overworld scene ("HomePlayer" when none was
    // stored or the stored one does not exist); runs once however fast it is tapped.
    void EnterGame();
    void ShowConfirmNewGamePopup();
    // Wipes every saved value (progress, settings, scores, the role-playing
    // save), then enters.
    void EnterNewGame();
    void HideConfirmNewGamePopup();

    static void describe(engine::Schema<HomeController>& s) {
        s.field("confirmNewGameContainer", &HomeController::confirmNewGameContainer)
            .method("EnterGame", &HomeController::EnterGame)
            .method("ShowConfirmNewGamePopup", &HomeController::ShowConfirmNewGamePopup)
            .method("EnterNewGame", &HomeController::EnterNewGame)
            .method("HideConfirmNewGamePopup", &HomeController::HideConfirmNewGamePopup);
    }

protected:
    void onStart() override;

private:
    engine::Routine EnterRoutine();
};

}  // namespace tunefall
