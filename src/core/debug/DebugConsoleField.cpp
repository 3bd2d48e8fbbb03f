/*
 * Opens a command line with F1 and passes what is entered to DebugConsole, showing the outcome in
 * a text. The start hides the panel and hooks the field's end of editing; after that Toggle gives
 * the field the focus, and OnEndEdit decides which lines reach Run.
 */
#include "core/debug/DebugConsoleField.h"

#include "core/DebugConsole.h"
#include "core/GameConstants.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/EventSystem.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<DebugConsoleField>();
}  // namespace

DebugConsoleField* DebugConsoleField::CreateForTestMode() {
    if (!GameConstants::IS_TEST_MODE || Engine::require().config().displayMode() != DisplayMode::Window) return nullptr;
    DebugConsoleField* console = instantiateAs<DebugConsoleField>(kTemplateName);
    // A template that could not be instantiated gives null, just like a run outside test mode.
    if (console) console->sceneObject().dontDestroyOnLoad();
    return console;
}

void DebugConsoleField::onStart() {
    if (panel) panel->setActive(false);
    if (field) {
        // The listener holds a Ref and tests it, so an edit that ends after the console is gone
        // does nothing.
        field->onEndEdit().addListener([self = Ref<DebugConsoleField>(this)](const std::string& line) {
            if (self) self->OnEndEdit(line);
        });
    }
}

void DebugConsoleField::onUpdate() {
    if (Input::getKeyDown(KeyCode::F1)) Toggle();
}

void DebugConsoleField::Toggle() {
    if (!panel || !field) return;
    const bool show = !panel->activeSelf();
    panel->setActive(show);
    // Hiding stops here; only a panel that was just shown takes the focus.
    if (!show) return;
    if (EventSystem* events = EventSystem::current()) events->setSelectedObject(&field->sceneObject());
    field->activateInputField();
}

// Only Return runs the line; leaving the field otherwise keeps it for later.
void DebugConsoleField::OnEndEdit(const std::string& line) {
    if (!Input::getKeyDown(KeyCode::Return) || line.empty()) return;
    Run(line);
    // Emptied without notifying, so the field's own listeners don't react, then activated again so
    // the next command can be typed at once.
    field->setTextWithoutNotify("");
    field->activateInputField();
}

bool DebugConsoleField::Run(const std::string& line) {
    const bool ran = DebugConsole::Execute(line);
    if (resultText) resultText->setText((ran ? "OK: " : "Không chạy được: ") + line);
    return ran;
}

}  // namespace tunefall
