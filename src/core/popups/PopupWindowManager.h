#pragma once
// Creates the popup windows of a scene on first use, one per window class,
// from the authored templates whose root is named after the class, under one
// parent, and initialises each class once. Initialize (run by the scene
// controller when the scene starts) also makes the general message window
// from the packaged template "CommonPopupWindow" when the scene authors
// none, hidden at once.
//
// A class without a template logs an error and gets none; nothing is made.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameBehaviour.h"
#include "core/popups/BasePopupWindow.h"
#include "engine/object/Schema.h"
#include "engine/scene/Template.h"

namespace tunefall {

class SceneControllerBase;

class PopupWindowManager : public GameBehaviour {
public:
    static constexpr const char* kCommonTemplate = "CommonPopupWindow";

    Ref<SceneControllerBase> sceneController;
    Ref<Transform> popupWindownParentTransform;
    std::vector<std::shared_ptr<const Template>> popupWindowPrefabList;

    SceneControllerBase* getSceneController() const { return sceneController.get(); }

    void Initialize();
    bool IsInitialized() const { return isInitialized_; }

    template <class T>
    T* Get() {
        return dynamic_cast<T*>(GetWindow(ComponentType::of<T>().name()));
    }
    // Runs once, inside the first Get of T that initialises its window.
    template <class T>
    void SetInitializer(std::function<void(T*)> initializer) {
        initializersByType[ComponentType::of<T>().name()] = [initializer = std::move(initializer)](BasePopupWindow* w) {
            if (T* window = dynamic_cast<T*>(w)) initializer(window);
        };
    }
    void HideAll();

    static void describe(Schema<PopupWindowManager>& s);

private:
    BasePopupWindow* GetWindow(const std::string& className);
    BasePopupWindow* CreateWindow(const std::string& className);
    SceneObject* parentObject() const;
    void MakeCommonWindow();

    std::map<std::string, std::shared_ptr<const Template>> templatesByName;
    std::map<std::string, Ref<BasePopupWindow>> windowsByType;
    std::map<std::string, std::function<void(BasePopupWindow*)>> initializersByType;
    std::map<std::string, bool> initializedTypes;
    bool isInitialized_ = false;
};

}  // namespace tunefall
