/*
 * Opens and closes the nickname dialog, fills in a suggestion and answers a name of the wrong
 * length with a toast.
 */
#include "core/popups/UserUpdateController.h"

#include "core/Utf8.h"
#include "core/toasts/ToastManager.h"
#include "engine/text/Codepoints.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<UserUpdateController>();
}  // namespace

std::size_t UserUpdateController::NameLength(std::string_view name) { return normalizedCodepoints(name).size(); }

bool UserUpdateController::IsNameLengthAllowed(std::string_view name) {
    const std::size_t length = NameLength(name);
    // Both ends count: 5 and 20 pass, 4 and 21 fail.
    return length >= kShortestName && length <= kLongestName;
}

void UserUpdateController::Show(const std::string& id) {
    Show();
    // Replaces the text in the field. A plain id of 10 or more characters gives 6 + 10 = 16, and
    // an empty id still gives 6, so the suggestion itself has an allowed length.
    if (inputText) inputText->setText("Player" + std::string(utf8::firstCodePoints(id, kIdCharactersSuggested)));
}

void UserUpdateController::Show() {
    if (container) container->setActive(true);
}

void UserUpdateController::Hide() {
    if (container) container->setActive(false);
}

void UserUpdateController::UpdateUserName() {
    // Without an input field the name is empty; its length 0 brings up the toast.
    const std::string name = inputText ? inputText->text() : std::string();
    if (IsNameLengthAllowed(name)) return;
    if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(kLengthToast, false, nullptr);
}

}  // namespace tunefall
