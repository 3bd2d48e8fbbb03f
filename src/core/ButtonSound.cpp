/*
 * Maps a sound type to its clip name and plays that clip when the button on the same object is
 * clicked. The listener is added once at start, but buttonType is read at each click, so a later
 * change takes effect.
 */
#include "core/ButtonSound.h"

#include "core/AudioManager2.h"
#include "engine/object/SceneObject.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<ButtonSound>();
}

const char* buttonSoundName(ButtonSoundType type) {
    switch (type) {
        case ButtonSoundType::se_bt_ok: return "se_bt_ok";
        case ButtonSoundType::se_bt_cancel: return "se_bt_cancel";
        // The plain type shares the final return with values outside the enum.
        case ButtonSoundType::se_bt: break;
    }
    return "se_bt";
}

void ButtonSound::onStart() {
    button = sceneObject().getComponent<engine::Button>();
    if (!button) return;
    // The button may outlive this component: the click asks whether it still lives.
    button->onClick().addListener([self = engine::Ref<ButtonSound>(this)] {
        if (self) self->OnClick();
    });
}

void ButtonSound::OnClick() { AudioManager2::Instance()->PlaySFX(buttonSoundName(buttonType), ""); }

}  // namespace tunefall
