/*
 * Drives the play screen's widgets: the countdown, the score line, the pause key and the switch
 * between play and stage sequences. It keeps no game state of its own but reads score and state
 * from GameController and the song from LevelController. Pausing and resuming go back to the
 * controller, while the controller's sequences call in to hide the widgets, show them again or
 * open the replay screen.
 */
#include "rhythm/GameUI.h"

#include "core/AudioManager2.h"
#include "core/NumberFormat.h"
#include "core/StringUtils.h"
#include "engine/input/Input.h"
#include "rhythm/GameController.h"
#include "rhythm/LevelController.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<GameUI>();
}  // namespace

void GameUI::onUpdate() {
    if (Input::getKeyDown(KeyCode::P)) pressPauseByKey();
}

// A button that cannot be pressed (hidden during a stage sequence) stays
// unpressed by the key too; once a song has ended or is lost, the panels of
// that flow cover the pause button, so the key leaves it alone then.
void GameUI::pressPauseByKey() {
    // Resume is tried first and returns, so one key press never resumes and pauses at once.
    if (Button* resume = resumeButton.get(); resume && resume->isActiveAndEnabled()) {
        resume->press();
        return;
    }
    const GameController* controller = GameController::THIS->get();
    const bool coveredByAnEnd = controller && (controller->gameState == GameState::GAME_OVER ||
                                               controller->gameState == GameState::PRE_GAME_OVER);
    if (Button* pause = pauseButton.get(); pause && controller && !coveredByAnEnd) pause->press();
}

void GameUI::StartGameCount() { startRoutine(CountDown()); }

// Only shows and sounds the count; nothing in it starts the song.
Routine GameUI::CountDown() {
    if (gStartGameCountDown) gStartGameCountDown->setActive(true);
    // Counts down to 0 inclusive, so there is one step more than kCountSteps, each after its own
    // wait.
    for (int step = kCountSteps; step >= 0; --step) {
        co_await wait::seconds(kCountStepSeconds);
        ShowCountStep(step);
    }
    if (gStartGameCountDown) gStartGameCountDown->setActive(false);
}

// Step i shows the i-th entry (1-based) and sounds "intro" 1 to 5.
void GameUI::ShowCountStep(int step) {
    for (int i = 0; i < static_cast<int>(listCountDown.size()); ++i) {
        // Step 0 matches no entry and so clears the last one.
        if (listCountDown[i]) listCountDown[i]->setActive(i == step - 1);
    }
    if (AudioManager2* audio = AudioManager2::Instance()) {
        // The sound number rises as the step falls: with four count steps, step 4 plays "intro1"
        // and step 0 plays "intro5".
        audio->PlaySFX("intro" + std::to_string(kCountSteps + 1 - step), "");
    }
}

// Rebuilds the whole line on each call. The score shown is the level's currentScore plus this
// song's score, added as doubles. Without a current song, singer and name are left empty.
void GameUI::UpdateScoreInfo() {
    Text* label = textInfo.get();
    GameController* controller = GameController::THIS->get();
    LevelController* level = LevelController::Instance();
    if (!label || !controller || !level) return;
    const Song* song = level->GetCurrentSong();
    const std::string singer = song ? song->singer : "";
    const std::string name = song ? song->songName : "";
    label->setText(singer + " | " + name + "\n Score:" +
                   StringUtils::getNumberDot(double(level->currentScore) + double(controller->score)) +
                   " | Misses:" + std::to_string(controller->missCount) +
                   " | Accuracy:" + plainNumberText(controller->GetAccuracy()) + "%");
}

// The skip button is the inverse of the play widgets, so it is visible only while they are hidden.
void GameUI::showPlayWidgets(bool show) {
    if (gButtonSkip) gButtonSkip->setActive(!show);
    for (const Ref<SceneObject>& widget : listStartGame) {
        if (widget) widget->setActive(show);
    }
    GameController* controller = GameController::THIS->get();
    if (controller && controller->tTapArea) controller->tTapArea->setActive(show);
}

void GameUI::StartAnimation() { showPlayWidgets(false); }

void GameUI::EndAnimation() { showPlayWidgets(true); }

// Run as the done-step of the lose sequence, whether that ends by itself or is skipped.
void GameUI::ShowReplayScreen() {
    if (gReplayScreen) gReplayScreen->setActive(true);
}

// The panel opens even without a controller; only the pausing is then left out.
void GameUI::OnPauseButtonClick(SceneObject* panel) {
    if (panel) panel->setActive(true);
    if (GameController* controller = GameController::THIS->get()) controller->PauseGame();
}

void GameUI::OnPauseScreenPlayButtonClick(SceneObject* panel) {
    if (panel) panel->setActive(false);
    if (GameController* controller = GameController::THIS->get()) controller->ResumeGame();
}

}  // namespace tunefall
