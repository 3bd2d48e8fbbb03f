#pragma once
// Small helpers of the popup windows' buttons.
#include <functional>
#include <string>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tunefall::popup_buttons {

// Removes the button's listeners and makes `action` its only one.
inline void wire(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (!button) return;
    button->onClick().removeAllListeners();
    button->onClick().addListener(std::move(action));
}

// The first text among the button's children shows `label`.
inline void relabel(const engine::Ref<engine::Button>& button, const std::string& label) {
    if (!button) return;
    if (engine::Text* text = button->sceneObject().getComponentInChildren<engine::Text>(true)) text->setText(label);
}

inline void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

inline void setActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace tunefall::popup_buttons
