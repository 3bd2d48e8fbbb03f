/*
 * Shows a timed message, then hands over to the battle menu. Activate starts the countdown that
 * onUpdate spends; calling it again while the line is up restarts the full wait.
 */
#include "rpg/battle/widgets/BattleNotification.h"

#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<BattleNotification>();

}  // namespace

void BattleNotification::Show(const std::string& text) {
    if (engine::Text* label = notificationText.get()) label->setText(text);
    Activate();
}

void BattleNotification::Activate() {
    sceneObject().setActive(true);
    remainingTime = awakeTime;
    if (awakeTime <= 0) showMenu();
}

void BattleNotification::onUpdate() {
    // No countdown is running, which is also what keeps a line without a wait on screen.
    if (remainingTime <= 0) return;
    remainingTime -= engine::Time::deltaTime();
    if (remainingTime > 0) return;
    sceneObject().setActive(false);
    showMenu();
}

void BattleNotification::showMenu() {
    if (engine::SceneObject* menu = battleMenu.get()) menu->setActive(true);
}

}  // namespace tunefall
