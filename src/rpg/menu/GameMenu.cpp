#include "rpg/menu/GameMenu.h"

#include "core/AudioManager.h"
#include "engine/object/ComponentType.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<GameMenu>();

void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* found = object.get()) found->setActive(shown);
}

}  // namespace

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
    AudioManager* sound = AudioManager::instance->get();
    if (sound && collectSound != kNoSound) sound->PlaySFX(collectSound);
    setShown(gotItemMessage, true);
    co_await engine::wait::seconds(kFoundItemShown);
    setShown(gotItemMessage, false);
}

}  // namespace tunefall
