/*
 * Indexes the authored templates by their root's name, then builds windows from them on demand.
 * Get goes through GetWindow, which reuses the window in windowsByType or has CreateWindow spawn
 * it, brings it to the front and runs its one-time setup. Initialize has to come before the first
 * Get, because templatesByName is empty until then and the lookup would fail.
 */
#include "core/popups/PopupWindowManager.h"

#include "core/UIObjectUtils.h"
#include "core/sceneflow/SceneControllerBase.h"
#include "engine/log/Log.h"
#include "engine/scene/Instantiate.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<PopupWindowManager>();
}  // namespace

void PopupWindowManager::describe(Schema<PopupWindowManager>& s) {
    s.field("sceneController", &PopupWindowManager::sceneController)
        .field("popupWindownParentTransform", &PopupWindowManager::popupWindownParentTransform)
        .field("popupWindowPrefabList", &PopupWindowManager::popupWindowPrefabList);
}

SceneObject* PopupWindowManager::parentObject() const {
    return popupWindownParentTransform ? &popupWindownParentTransform->sceneObject() : nullptr;
}

void PopupWindowManager::Initialize() {
    // A second pass would find the names already taken and report the templates as duplicates.
    if (isInitialized_) return;
    isInitialized_ = true;
    for (const std::shared_ptr<const Template>& source : popupWindowPrefabList) {
        if (!source) continue;
        const std::string& name = source->prototype().name();
        if (!templatesByName.emplace(name, source).second) {
            Log::error("PopupWindowManager: two window templates are named " + name + "; the first one is used");
        }
    }
    if (!templatesByName.contains(kCommonTemplate)) MakeCommonWindow();
}

// The packaged window itself serves every Get of the class.
void PopupWindowManager::MakeCommonWindow() {
    SceneObject* object = instantiate(kCommonTemplate, parentObject());
    BasePopupWindow* window = object ? object->getComponent<BasePopupWindow>() : nullptr;
    if (!window) {
        if (object) Object::destroy(object);
        Log::error(std::string("PopupWindowManager: the template ") + kCommonTemplate + " has no popup window");
        return;
    }
    // Filed under the class name, so GetWindow finds this window instead of asking CreateWindow
    // for a template that templatesByName lacks.
    windowsByType[kCommonTemplate] = window;
    window->SetManager(this);
    window->Hide(true);
}

BasePopupWindow* PopupWindowManager::GetWindow(const std::string& className) {
    // operator[] adds an empty entry for a name not seen before, and a failed creation leaves it
    // there; HideAll therefore tests each window.
    BasePopupWindow* window = windowsByType[className].get();
    if (!window) window = CreateWindow(className);
    if (!window) return nullptr;
    window->sceneObject().setAsLastSibling();
    if (!initializedTypes[className]) {
        window->Initialize();
        // extract takes the initializer out of the map before it is called, so it cannot run a
        // second time and its captures are freed afterwards.
        if (auto initializer = initializersByType.extract(className)) initializer.mapped()(window);
        initializedTypes[className] = true;
    }
    window->SetManager(this);
    return window;
}

BasePopupWindow* PopupWindowManager::CreateWindow(const std::string& className) {
    const auto source = templatesByName.find(className);
    if (source == templatesByName.end()) {
        Log::error("PopupWindowManager: there is no window template named " + className);
        return nullptr;
    }
    SceneObject* object = UIObjectUtils::Spawn(*source->second, Vec3::zero(), Vec3::one(), parentObject(), false);
    BasePopupWindow* window = object ? object->getComponent<BasePopupWindow>() : nullptr;
    // The root's name chose the template, but its component decides: a template named after one
    // class and holding another is destroyed, not handed out under the wrong name.
    if (!window || window->type().name() != className) {
        Log::error("PopupWindowManager: the template " + className + " does not hold that window");
        if (object) Object::destroy(object);
        return nullptr;
    }
    object->setActive(false);
    windowsByType[className] = window;
    return window;
}

void PopupWindowManager::HideAll() {
    for (auto& [name, window] : windowsByType) {
        if (window) window->Hide(false);
    }
}

}  // namespace tunefall
