#pragma once
// The role-playing part's one dialog box: a line of text and an optional name
// plate, advanced line by line when confirm is released. A line beginning
// with "//" names the speaker: its "//"s are removed, the rest goes to the
// name plate and the next line is shown. A dialog with nothing left to show
// (no lines, or a name line at the end) closes the box at once.
//
// What a starter asks for at the close (party members joining, a quest or
// event marker changing, a callback) happens in that order when the box
// closes. The release of the press that opened the box is ignored.
#include <string>
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/Text.h"

namespace tunefall {

class DialogManager : public engine::Component {
public:
    static inline engine::RunLocal<engine::Ref<DialogManager>> instance;
    static constexpr const char* kNameMark = "//";

    engine::Ref<engine::Text> dialogText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::SceneObject> dialogBox;
    engine::Ref<engine::SceneObject> nameBox;
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<engine::PersistentCall> closeCallback;
    std::vector<std::string> dialogLines;
    int currentLine = 0;
    bool justStarted = false;
    bool dontOpenDialogAgain = false;
    bool addToPartyCharacter2 = false;
    bool addToPartyCharacter3 = false;
    std::string questToMark;
    bool questMarkComplete = false;
    bool questMarkPending = false;
    std::string eventToMark;
    bool eventMarkComplete = false;
    bool eventMarkPending = false;

    bool IsShowing() const;
    // The box of the live screen is showing.
    static bool Showing();

    // Opened by a button press, whose release is then ignored.
    void ShowDialog(const std::vector<std::string>& lines, bool isPerson);
    // Opened on its own: the next release already advances.
    void ShowDialogAuto(const std::vector<std::string>& lines, bool isPerson);
    // A shopkeeper's or innkeeper's farewell, the name plate shown; the
    // release of the press that closed the counter is ignored when asked
    // (never with touch controls). No lines: nothing opens.
    void SayGoodBye(const std::vector<std::string>& lines, bool ignoreFirstRelease);
    void ShouldActivateQuestAtEnd(const std::string& name, bool complete);
    void ActivateEventAtEnd(const std::string& name, bool complete);
    void SetCallbackCloseDialog(std::vector<engine::PersistentCall> callback) { closeCallback = std::move(callback); }
    void HideButtons();
    void CheckIfName();
    void CloseDialog();

    static void describe(engine::Schema<DialogManager>& s) {
        s.field("dialogText", &DialogManager::dialogText)
            .field("nameText", &DialogManager::nameText)
            .field("dialogBox", &DialogManager::dialogBox)
            .field("nameBox", &DialogManager::nameBox)
            .field("buttons", &DialogManager::buttons)
            .method("CloseDialog", &DialogManager::CloseDialog);
    }

protected:
    void onCreate() override { instance = this; }
    void onUpdate() override;

private:
    void open(const std::vector<std::string>& lines, bool isPerson, bool ignoreFirstRelease);
    // The line at currentLine after a name check; false when nothing is left.
    bool showCurrentLine();
    void advance();
    void applyMarkers();
};

}  // namespace tunefall
