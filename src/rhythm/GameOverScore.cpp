/*
 * Registers the component and, on each enabling, copies the controller's score into the label
 * beside it.
 */
#include "rhythm/GameOverScore.h"

#include "core/StringUtils.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "rhythm/GameController.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<GameOverScore>();
}  // namespace

void GameOverScore::onEnable() {
    engine::Text* label = sceneObject().getComponent<engine::Text>();
    GameController* controller = GameController::THIS->get();
    // Later score changes do not show until the next enabling.
    if (label && controller) label->setText(StringUtils::getNumberDot(controller->score));
}

}  // namespace tunefall
