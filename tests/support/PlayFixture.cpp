/*
 * Starts a run through the level controller, loads the play scene and steps the engine until play
 * begins. Speaker dialogs are cleared on the way by simulated finger taps, aimed in screen pixels
 * worked out from the box's current place.
 */
#include "support/PlayFixture.h"

#include "engine/object/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneQueries.h"
#include "engine/ui/Canvas.h"
#include "rhythm/Dialog.h"
#include "rhythm/LevelController.h"

namespace tunefall::test {
namespace {

constexpr int kFramesBetweenDialogTaps = 10;

}  // namespace

PlayFixture::PlayFixture() : test_(withGameAssets()) {}

// The options are a by-value copy, changed before `test_` is built from them.
PlayFixture::PlayFixture(TestEngineOptions options) : test_([&options] {
    options.gameAssets = true;
    return options;
}()) {}

bool PlayFixture::load(const std::string& songId, DifficultMode difficulty) {
    LevelController* level = LevelController::Instance();
    if (!level) return false;
    // Difficulty and run are set before the scene is loaded, so they are in place when it starts.
    level->gameDifficultMode = difficulty;
    level->StartGame(GameMode::FreePlay, songId, false);
    test_.engine().scenes().loadScene("Game");
    test_.step();
    return GameController::THIS->get() != nullptr;
}

bool PlayFixture::waitUntilPlaying() {
    int frame = 0;
    return test_.stepUntil(
        [this, &frame] {
            // Taps on frames 10, 20, 30 and so on. A tap steps the engine itself, so those rounds
            // advance one frame more.
            if (++frame % kFramesBetweenDialogTaps == 0) tapOpenDialog();
            return controller().isPlaying();
        },
        60);
}

Dialog* PlayFixture::openDialog() const {
    for (Dialog* dialog : engine::findAll<Dialog>()) {
        // A dialog counts as open once its line index is not negative.
        if (dialog->lineIndex >= 0) return dialog;
    }
    return nullptr;
}

// A tap on the middle of the dialog's box, wherever the screen's shape put it.
bool PlayFixture::tapOpenDialog() {
    Dialog* dialog = openDialog();
    if (!dialog) return false;
    engine::SceneObject* safeArea = dialog->sceneObject().findChild("SafeArea");
    engine::SceneObject* boxObject = safeArea ? safeArea->findChild("Box") : nullptr;
    if (!boxObject || !boxObject->rectTransform()) return false;
    const engine::Rect onScreen =
        engine::screenBounds(engine::objectToScreen(*boxObject), boxObject->rectTransform()->rect());
    // The middle of the box: left edge 100 and width 400 give x = 300.
    const engine::Vec2 box{onScreen.x + onScreen.width / 2, onScreen.y + onScreen.height / 2};
    const long long finger = nextFinger_++;
    test_.engine().input().fingerDown(finger, box);
    // The step between down and up lets the engine run a frame with the finger held. The release
    // is left for the next step.
    test_.step();
    test_.engine().input().fingerUp(finger, box);
    return true;
}

engine::Vec2 PlayFixture::screenPoint(float worldX, float worldY) const {
    const GameController* game = GameController::THIS->get();
    const engine::Vec3 screen = game->mainCamera->worldToScreenPoint({worldX, worldY, 0});
    return {screen.x, screen.y};
}

// Call only after `load` has succeeded, with a lane that indexes `defaulBoxPos`; neither is
// checked here.
engine::Vec2 PlayFixture::laneScreenPoint(int lane) const {
    const GameController* game = GameController::THIS->get();
    return screenPoint(game->defaulBoxPos[lane]->position().x, game->tapLineWorldY());
}

}  // namespace tunefall::test
