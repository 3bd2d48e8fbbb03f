#include "rpg/menu/GameMenu.h"

#include "core/AudioManager.h"
#include "core/sceneflow/ScreenFade.h"
#include "engine/input/Input.h"
#include "engine/object/ComponentType.h"
#include "overworld/markers/ChestManager.h"
#include "overworld/markers/EventManager.h"
#include "overworld/markers/QuestManager.h"
#include "overworld/title/Journey.h"
#include "overworld/walker/TouchControls.h"
#include "rpg/GameManager.h"
#include "rpg/menu/MenuFocus.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<GameMenu>();

void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* found = object.get()) found->setActive(shown);
}

}  // namespace

bool GameMenu::MayOpen() {
    const GameManager* manager = GameManager::instance->get();
    const ScreenFade* fade = ScreenFade::instance->get();
    if (!manager || (fade && fade->fading)) return false;
    return !(manager->battleActive || manager->dialogActive || manager->shopActive || manager->innActive ||
             manager->saveMenuActive || manager->cutSceneActive);
}

void GameMenu::onUpdate() {
    using engine::Input;
    if (Input::getButtonDown("RPGMenuPC") || Input::getButtonDown("RPGMenuJoy")) OpenGameMenu();
    if ((Input::getButtonDown("RPGCanclePC") || Input::getButtonDown("RPGCancleJoy")) && IsOpen()) {
        PlayButtonSound(cancelButtonSound);
        CloseMenu();
    }
}

void GameMenu::OpenGameMenu() {
    if (!MayOpen()) return;
    if (!IsOpen()) {
        PlayButtonSound(openMenuButtonSound);
        menu_focus::focus(close.get());
    }
    open();
}

void GameMenu::open() {
    setShown(menu, true);
    if (TouchControls* touch = TouchControls::instance->get()) setShown(touch->touchBackButton, true);
    UpdateMainStats();
    GameManager::instance->get()->gameMenuOpen = true;
    if (engine::Button* loadButton = load.get()) loadButton->setInteractable(GameManager::HasSave());
}

void GameMenu::CloseMenu() {
    setShown(menu, false);
    if (TouchControls* touch = TouchControls::instance->get()) setShown(touch->touchBackButton, false);
    if (GameManager* manager = GameManager::instance->get()) manager->gameMenuOpen = false;
}

void GameMenu::UpdateMainStats() {
    const GameManager* manager = GameManager::instance->get();
    if (!manager) return;
    for (std::size_t i = 0; i < menuCharacterSlots.size(); ++i) {
        const int position = static_cast<int>(i);
        const bool joined = manager->IsInParty(position);
        menuCharacterSlots[i].show(joined);
        if (joined) menuCharacterSlots[i].fill(*manager->Member(position));
    }
    if (engine::Text* gold = goldText.get()) gold->setText(std::to_string(manager->currentGold) + " G");
}

void GameMenu::Load() {
    if (!GameManager::HasSave()) return;
    CloseMenu();
    journey::goTo(loadGameScene);
}

void GameMenu::QuitGame() {
    CloseMenu();
    if (EventManager* events = EventManager::instance->get()) events->markers().clear();
    if (QuestManager* quests = QuestManager::instance->get()) quests->markers().clear();
    if (ChestManager* chests = ChestManager::instance->get()) chests->markers().clear();
    journey::goTo(mainMenuScene);
}

void GameMenu::PlayButtonSound(int index) {
    AudioManager* sound = AudioManager::instance->get();
    if (sound && index != kNoSound) sound->PlaySFX(index);
}

bool GameMenu::IsOpen() const {
    const engine::SceneObject* panel = menu.get();
    return panel && panel->activeInHierarchy();
}

bool GameMenu::MenuShowing() {
    const GameMenu* live = instance->get();
    return live && live->IsOpen();
}

void GameMenu::ShowFoundItem(const std::string& text, int collectSound) {
    if (engine::Text* label = gotItemMessageText.get()) label->setText(text);
    if (foundItem_.isRunning()) stopRoutine(foundItem_);
    foundItem_ = startRoutine(foundItemRoutine(collectSound));
}

engine::Routine GameMenu::foundItemRoutine(int collectSound) {
    co_await engine::wait::seconds(kFoundItemDelay);
    PlayButtonSound(collectSound);
    setShown(gotItemMessage, true);
    co_await engine::wait::seconds(kFoundItemShown);
    setShown(gotItemMessage, false);
}

}  // namespace tunefall
