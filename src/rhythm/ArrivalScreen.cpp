/*
 * Sends the player back into a story week or the tutorial. Both ways set up the level controller
 * first and load the "Game" scene last; without a controller they do nothing.
 */
#include "rhythm/ArrivalScreen.h"

#include <algorithm>

#include "core/AlphaLoading.h"
#include "engine/core/Engine.h"
#include "engine/object/ComponentType.h"
#include "engine/scene/SceneManager.h"
#include "rhythm/LevelController.h"

namespace tunefall {
namespace {

// The constant exists so that the type is registered during static initialisation.
const bool registered = engine::ComponentType::registerType<ArrivalScreen>();

void loadPlayScene() {
    if (engine::Engine* running = engine::Engine::current()) running->scenes().loadScene("Game");
}

}  // namespace

void ArrivalScreen::onStart() {
    if (AlphaLoading* overlay = AlphaLoading::instance->get()) overlay->EndLoading();
}

// A fresh start has no last week yet (week 0 is the tutorial's): the first
// story week then.
void ArrivalScreen::PlayWeekAgain() {
    LevelController* level = LevelController::Instance();
    if (!level) return;
    // Week 0 becomes 1, while week 3 stays 3.
    level->currentWeek = std::max(level->currentWeek, 1);
    level->StartGame(GameMode::StoryMode, "", false);
    loadPlayScene();
}

void ArrivalScreen::PlayTutorial() {
    LevelController* level = LevelController::Instance();
    if (!level) return;
    level->StartGame(std::vector<std::string>{"tutorial"});
    loadPlayScene();
}

}  // namespace tunefall
