/*
 * Keeps one overlay in instance and switches its bg and content on and off around a scene change.
 * StartLoading resets the number and shows it, onUpdate lets it creep, and FinishLoading sets 100
 * and leaves the hiding to the HideLater routine. Showing and finishing both stop a routine still
 * waiting, so at most one hide is pending.
 */
#include "core/sceneflow/SceneLoading.h"

#include "engine/scene/Instantiate.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<SceneLoading>();
}  // namespace

SceneLoading* SceneLoading::Instance() {
    if (!*instance) {
        SceneObject* object = instantiate(kTemplateName);
        if (!object || !object->getComponent<SceneLoading>()) {
            // instantiate has logged why; a bare overlay keeps scene changes working.
            if (object) Object::destroy(object);
            object = SceneObject::createUI(kTemplateName);
            instance = object->addComponent<SceneLoading>();
        }
        // Has to outlive the scene that started the load, since the next scene's controller
        // finishes it.
        object->dontDestroyOnLoad();
        (*instance)->FinishLoading();
    }
    return instance->get();
}

void SceneLoading::onCreate() {
    // The first overlay keeps the place; a later copy does not replace it.
    if (!*instance) instance = this;
}

void SceneLoading::onUpdate() {
    // Tick leaves 100 alone, so a finished overlay keeps its 100% until the next start.
    percent = LoadingPercent::Tick(percent);
    RefreshText();
}

void SceneLoading::StartLoading() {
    percent = 0;
    RefreshText();
    ShowOverlay();
}

void SceneLoading::FinishLoading() {
    percent = 100;
    RefreshText();
    if (hideLater_.isRunning()) stopRoutine(hideLater_);
    hideLater_ = startRoutine(HideLater());
}

// A show cancels a hide still waiting from an earlier finish.
void SceneLoading::ShowOverlay() {
    if (hideLater_.isRunning()) stopRoutine(hideLater_);
    setShown(true);
}

void SceneLoading::HideOverlay() { setShown(false); }

void SceneLoading::setShown(bool shown) {
    if (bg) bg->setActive(shown);
    if (content) content->setActive(shown);
}

bool SceneLoading::isShown() const { return (bg && bg->activeSelf()) || (content && content->activeSelf()); }

void SceneLoading::RefreshText() {
    if (loadingText) loadingText->setText(std::to_string(percent) + percentSuffix);
}

Routine SceneLoading::HideLater() {
    co_await wait::seconds(kHideDelaySeconds);
    HideOverlay();
}

}  // namespace tunefall
