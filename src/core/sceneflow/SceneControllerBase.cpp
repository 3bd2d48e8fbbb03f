/*
 * Runs a menu scene's navigation: ChangeScene checks the target, updates the shared history,
 * raises the overlay and loads, and onStart of the next scene's controller finishes the overlay.
 * OnClickBack goes through the same ChangeScene, so the history is popped in UpdateHistory and not
 * by the back action itself. The back key is handled apart from this: onUpdate uses it only to
 * close the registered popup.
 */
#include "core/sceneflow/SceneControllerBase.h"

#include "core/backkey/BackPress.h"
#include "core/popups/BasePopupWindow.h"
#include "core/popups/PopupWindowManager.h"
#include "core/sceneflow/SceneLoading.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneQueries.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<SceneControllerBase>();
}  // namespace

void SceneControllerBase::describe(Schema<SceneControllerBase>& s) {
    s.field("popupWindowManager", &SceneControllerBase::popupWindowManager)
        .method("ChangeSceneWithHistory", &SceneControllerBase::ChangeSceneWithHistory)
        .method("GoBack", &SceneControllerBase::GoBack);
}

bool SceneControllerBase::IsHistoryMarker(std::string_view sceneName) {
    return sceneName == kTitleMarker || sceneName == kMyPageMarker;
}

std::string SceneControllerBase::SceneToLoad(std::string_view sceneName) {
    return IsHistoryMarker(sceneName) ? std::string(kHubScene) : std::string(sceneName);
}

std::string SceneControllerBase::GetSceneName() { return Engine::require().scenes().activeSceneName(); }

void SceneControllerBase::ChangeScene(const std::string& sceneName, bool addHistory) {
    const std::string target = SceneToLoad(sceneName);
    SceneManager& scenes = Engine::require().scenes();
    if (!scenes.sceneExists(target)) {
        Log::error("ChangeScene: there is no scene " + target + "; staying in " + GetSceneName());
        return;
    }
    if (addHistory) UpdateHistory(sceneName);
    // A marker starts afresh at the hub, so an entry that UpdateHistory has just pushed goes too.
    if (IsHistoryMarker(sceneName)) history->clear();
    SceneLoading::Instance()->StartLoading();
    scenes.loadScene(target);
}

// Going back to the newest entry pops it; anything else remembers where we were.
void SceneControllerBase::UpdateHistory(const std::string& sceneName) {
    std::vector<std::string>& entries = *history;
    // With [A] in scene B, a change to C makes [A, B]; a change to B then pops it to [A]. Only
    // names are compared, so an ordinary change to the newest entry counts as going back.
    if (!entries.empty() && entries.back() == sceneName) {
        entries.pop_back();
    } else {
        entries.push_back(GetSceneName());
    }
}

bool SceneControllerBase::OnClickBack(const std::map<std::string, std::string>&) {
    if (history->empty()) {
        ChangeScene(kTitleMarker, true);
        return false;
    }
    ChangeScene(history->back(), true);
    return true;
}

void SceneControllerBase::BackToHistory(const std::string& sceneName) {
    std::vector<std::string>& entries = *history;
    // Drops entries down to and including sceneName: [A, B, C] with B leaves [A]. A name that is
    // not there empties the list.
    while (!entries.empty()) {
        const std::string popped = entries.back();
        entries.pop_back();
        if (popped == sceneName) break;
    }
    // [A, B] with A ends as [SceneMyPage], so the next back action leads to the hub.
    if (entries.empty() && !IsHistoryMarker(sceneName)) entries.push_back(kMyPageMarker);
}

void SceneControllerBase::RegisterBackPopup(BasePopupWindow* window) { backPopup = window; }

void SceneControllerBase::UnRegisterBackPopup() { backPopup.reset(); }

void SceneControllerBase::UnRegisterBackPopup(BasePopupWindow* window) {
    if (backPopup.get() == window) backPopup.reset();
}

bool SceneControllerBase::CloseBackPopup() {
    BasePopupWindow* window = backPopup.get();
    if (!window) return false;
    // Cleared before Hide, so a popup registered while this one hides keeps its registration.
    backPopup.reset();
    window->Hide(false);
    return true;
}

void SceneControllerBase::onStart() {
    // A manager assigned in the scene comes first; the search only fills an unset reference.
    if (!popupWindowManager) popupWindowManager = findFirstActive<PopupWindowManager>();
    if (popupWindowManager) popupWindowManager->Initialize();
    SceneLoading::Instance()->FinishLoading();
}

// The back key closes the registered popup, and that press does nothing else.
void SceneControllerBase::onUpdate() {
    // The press is consumed only when a popup was closed; otherwise it stays pending for other
    // code.
    if (BackPress::pending() && CloseBackPopup()) BackPress::consume();
}

}  // namespace tunefall
