#pragma once
// Where the keyboard and pad selection goes when a role-playing window opens.
// With touch controls on nothing is selected: a highlighted button under a
// finger only confuses.
namespace engine {
class Selectable;
}

namespace tunefall::menu_focus {

bool touchControlsOn();
// Selects `target` with keys and pad; clears the selection with touch controls.
void focus(engine::Selectable* target);
// Selects `target` in both control modes and raises its selection event even
// when it was selected already, so its highlight reader fills its panel.
void select(engine::Selectable* target);

}  // namespace tunefall::menu_focus
