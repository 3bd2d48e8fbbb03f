/*
 * Looks up the button once at start and adds a click listener that captures nothing, so the
 * listener never touches this component.
 */
#include "core/ButtonController.h"

#include "core/AudioManager2.h"
#include "engine/object/SceneObject.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<ButtonController>();
}

void ButtonController::onStart() {
    button = sceneObject().getComponent<Button>();
    if (!button) return;
    button->onClick().addListener([] { AudioManager2::Instance()->PlaySFX(kClickSound, ""); });
}

}  // namespace tunefall
