#pragma once
// The debug console's typing field of a window run in test mode: F1 shows
// and hides a one-line field at the top of the screen; Return runs the line
// through the console registry and shows whether it worked. It lives on its
// own overlay canvas (the packaged template "DebugConsoleCanvas") that
// survives scene loads; nothing of it exists outside test mode.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace tunefall {

using namespace engine;

class DebugConsoleField : public Component {
public:
    static constexpr const char* kTemplateName = "DebugConsoleCanvas";

    Ref<SceneObject> panel;
    Ref<InputField> field;
    Ref<Text> resultText;

    // The console of a test-mode window run: made once, none otherwise.
    static DebugConsoleField* CreateForTestMode();

    void Toggle();
    // Runs the line and shows the outcome; true when the command ran.
    bool Run(const std::string& line);

    static void describe(Schema<DebugConsoleField>& s) {
        s.field("panel", &DebugConsoleField::panel)
            .field("field", &DebugConsoleField::field)
            .field("resultText", &DebugConsoleField::resultText);
    }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void OnEndEdit(const std::string& line);
};

}  // namespace tunefall
