#pragma once
// The controller of a menu scene: a scene-name history for the back action
// (one for the whole run), the one popup window that the back key closes,
// and the scene change behind the scene loading overlay.
//
// A change to a scene that does not exist logs an error and changes nothing:
// no history entry and no overlay, so nobody is left looking at a covered
// screen. The history's two markers "SceneTitle" and "SceneMyPage" (where an
// emptied history leads) name no scene of this game: both load "Main".
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"

namespace tunefall {

using namespace engine;

class BasePopupWindow;
class PopupWindowManager;

class SceneControllerBase : public Component {
public:
    static constexpr const char* kTitleMarker = "SceneTitle";
    static constexpr const char* kMyPageMarker = "SceneMyPage";
    static constexpr const char* kHubScene = "Main";

    // Oldest first; the back action goes to the last entry.
    static inline RunLocal<std::vector<std::string>> history;

    Ref<PopupWindowManager> popupWindowManager;
    Ref<BasePopupWindow> backPopup;

    PopupWindowManager* GetPopupWindowManager() const { return popupWindowManager.get(); }

    virtual void ChangeScene(const std::string& sceneName, bool addHistory);
    // For buttons: ChangeScene(sceneName, true).
    void ChangeSceneWithHistory(std::string sceneName) { ChangeScene(sceneName, true); }
    // The parameters are not read. True when there was a scene to go back to.
    virtual bool OnClickBack(const std::map<std::string, std::string>& parameters = {});
    // For buttons and back actions.
    void GoBack() { OnClickBack(); }
    static void BackToHistory(const std::string& sceneName);
    static std::string GetSceneName();

    void RegisterBackPopup(BasePopupWindow* window);
    void UnRegisterBackPopup();
    // Clears the registration only when `window` is the one registered, so a
    // window hiding never unregisters another one that opened after it.
    void UnRegisterBackPopup(BasePopupWindow* window);

    // The scene a name loads: the history's markers load the hub.
    static std::string SceneToLoad(std::string_view sceneName);
    static bool IsHistoryMarker(std::string_view sceneName);

    static void describe(Schema<SceneControllerBase>& s);

protected:
    void onStart() override;
    void onUpdate() override;
    // Hides the registered popup; false when none was registered.
    virtual bool CloseBackPopup();

private:
    static void UpdateHistory(const std::string& sceneName);
};

}  // namespace tunefall
