/*
 * Sets up the game-over screen from one question, whether a save exists, and sends both of its
 * choices through journey::goTo.
 */
#include "overworld/saving/GameOver.h"

#include "core/AudioManager.h"
#include "engine/object/ComponentType.h"
#include "overworld/title/Journey.h"
#include "rpg/GameManager.h"
#include "rpg/menu/MenuFocus.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<GameOver>();

}  // namespace

void GameOver::onStart() {
    const bool saved = GameManager::HasSave();
    if (engine::Button* load = loadButton.get()) load->setInteractable(saved);
    menu_focus::focus(saved ? static_cast<engine::Selectable*>(loadButton.get()) : quitButton.get());
    if (AudioManager* sound = AudioManager::instance->get()) sound->PlayBGM(gameOverMusic);
}

void GameOver::LoadLastSave() {
    // Asked again because describe also exposes this method by name, so a call need not come from
    // the button that onStart disabled.
    if (!GameManager::HasSave()) return;
    journey::goTo(loadGameScene);
}

void GameOver::QuitToMain() { journey::goTo(mainMenuScene); }

}  // namespace tunefall
