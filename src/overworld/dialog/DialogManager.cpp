/*
 * Steps a dialog box through a list of lines, one for each release of a confirm button, and
 * applies the effects queued for its end. The three ways to start a dialog all go through open,
 * which resets the position and shows the first line; onUpdate then calls advance, and running out
 * of lines leads to CloseDialog. Closing hides the box and clears the party manager's dialog flag
 * before the joins, markers and callbacks, in that order.
 */
#include "overworld/dialog/DialogManager.h"

#include "engine/input/Input.h"
#include "engine/object/ComponentType.h"
#include "overworld/markers/EventManager.h"
#include "overworld/markers/QuestManager.h"
#include "overworld/walker/ControlManager.h"
#include "overworld/walker/TouchControls.h"
#include "rpg/GameManager.h"
#include "rpg/menu/MenuFocus.h"

namespace tunefall {
namespace {

using engine::Input;

const bool registered = engine::ComponentType::registerType<DialogManager>();

bool confirmReleased() {
    return Input::getButtonUp("RPGConfirmPC") || Input::getButtonUp("RPGConfirmJoy") ||
           Input::getButtonUp("RPGConfirmTouch");
}

void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* found = object.get()) found->setActive(shown);
}

void setDialogActive(bool active) {
    if (GameManager* manager = GameManager::instance->get()) manager->dialogActive = active;
}

std::string withoutNameMarks(std::string line) {
    const std::string mark = DialogManager::kNameMark;
    // Takes out every mark, not just the leading one; the search goes on from the cut, where the
    // following text has moved up.
    for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at)) line.erase(at, mark.size());
    return line;
}

// The member joins when it has not yet; true when the flag asked for it.
void join(bool& flag, const engine::Ref<engine::SceneObject>& member) {
    if (!flag) return;
    // The flag is used up even when the member is missing or already active, so a request does not
    // carry over to a later dialog.
    flag = false;
    if (engine::SceneObject* object = member.get(); object && !object->activeSelf()) object->setActive(true);
}

}  // namespace

bool DialogManager::IsShowing() const {
    const engine::SceneObject* box = dialogBox.get();
    // A box under an inactive parent counts as not showing, so confirm buttons do not advance it.
    return box && box->activeInHierarchy();
}

bool DialogManager::Showing() {
    const DialogManager* manager = instance->get();
    return manager && manager->IsShowing();
}

void DialogManager::ShowDialog(const std::vector<std::string>& lines, bool isPerson) { open(lines, isPerson, true); }

void DialogManager::ShowDialogAuto(const std::vector<std::string>& lines, bool isPerson) {
    open(lines, isPerson, false);
}

void DialogManager::SayGoodBye(const std::vector<std::string>& lines, bool ignoreFirstRelease) {
    // An empty list leaves a dialog already open untouched here, while ShowDialog with an empty
    // list opens and closes the box in one call and so still runs the closing effects.
    if (lines.empty()) return;
    const ControlManager* controls = ControlManager::instance->get();
    // In mobile mode the first release counts whatever the caller asked; without a ControlManager
    // the caller's choice stands.
    open(lines, true, ignoreFirstRelease && !(controls && controls->mobile));
    // Stays true until a release moves the text on in advance; a release swallowed by justStarted
    // leaves it set.
    dontOpenDialogAgain = true;
}

void DialogManager::open(const std::vector<std::string>& lines, bool isPerson, bool ignoreFirstRelease) {
    currentLine = 0;
    dialogLines = lines;
    HideButtons();
    setShown(dialogBox, true);
    // When a button press opened the dialog, its release is still to come and would otherwise skip
    // the first line.
    justStarted = ignoreFirstRelease;
    setShown(nameBox, isPerson);
    // Set before the first line is tried, because a list that is empty or holds just a name closes
    // at once and has to leave the flag false.
    setDialogActive(true);
    if (!showCurrentLine()) CloseDialog();
}

// For a name line followed by "Hello", CheckIfName fills the name and moves currentLine from 0 to
// 1, and "Hello" is shown. A list that ends on a name line gives false, which callers take as the
// end.
bool DialogManager::showCurrentLine() {
    CheckIfName();
    if (currentLine >= static_cast<int>(dialogLines.size())) return false;
    if (engine::Text* text = dialogText.get()) text->setText(dialogLines[static_cast<std::size_t>(currentLine)]);
    return true;
}

void DialogManager::CheckIfName() {
    if (currentLine < 0 || currentLine >= static_cast<int>(dialogLines.size())) return;
    const std::string& line = dialogLines[static_cast<std::size_t>(currentLine)];
    // One name line is taken for each shown line; a second one straight after it appears as text.
    if (!line.starts_with(kNameMark)) return;
    if (engine::Text* name = nameText.get()) name->setText(withoutNameMarks(line));
    ++currentLine;
}

// Only stores the request until the dialog closes. There is one slot, so a second call before then
// replaces the first; events have a slot of their own.
void DialogManager::ShouldActivateQuestAtEnd(const std::string& name, bool complete) {
    questToMark = name;
    questMarkComplete = complete;
    questMarkPending = true;
}

void DialogManager::ActivateEventAtEnd(const std::string& name, bool complete) {
    eventToMark = name;
    eventMarkComplete = complete;
    eventMarkPending = true;
}

void DialogManager::HideButtons() {
    for (const engine::Ref<engine::Button>& button : buttons) {
        if (engine::Button* found = button.get()) found->sceneObject().setActive(false);
    }
}

void DialogManager::onUpdate() {
    if (IsShowing() && confirmReleased()) advance();
}

void DialogManager::advance() {
    if (justStarted) {
        justStarted = false;
        return;
    }
    dontOpenDialogAgain = false;
    ++currentLine;
    if (!showCurrentLine()) CloseDialog();
}

void DialogManager::CloseDialog() {
    setShown(dialogBox, false);
    HideButtons();
    if (menu_focus::touchControlsOn()) {
        if (TouchControls* touch = TouchControls::instance->get()) touch->Show(true);
    }
    setDialogActive(false);
    if (GameManager* manager = GameManager::instance->get()) {
        // The numbers are one apart: the flag for character 2 goes with character1, the flag for
        // character 3 with character2.
        join(addToPartyCharacter2, manager->character1);
        join(addToPartyCharacter3, manager->character2);
    }
    applyMarkers();
    // Comes last, so a callback may open the next dialog: clearing dialogActive after it would
    // wipe the flag that dialog had just set.
    for (const engine::PersistentCall& call : closeCallback) call.invoke({});
}

void DialogManager::applyMarkers() {
    if (questMarkPending) {
        // Dropped before marking, and also without a quest manager, so the request is not repeated
        // when the next dialog closes.
        questMarkPending = false;
        if (QuestManager* quests = QuestManager::instance->get()) {
            questMarkComplete ? quests->MarkQuestComplete(questToMark) : quests->MarkQuestIncomplete(questToMark);
        }
    }
    if (eventMarkPending) {
        eventMarkPending = false;
        if (EventManager* events = EventManager::instance->get()) {
            eventMarkComplete ? events->MarkEventComplete(eventToMark) : events->MarkEventIncomplete(eventToMark);
        }
    }
}

}  // namespace tunefall
