/*
 * Drives the loading overlay from its creation through fade-in, percentage and fade-out to its own
 * removal. Instance() creates the object, and onCreate stores it in the shared reference that
 * Instance() then returns. Both EndLoading and the time limit in TickPercent end in
 * FadeOutAndDestroy, whose delayed destroy StartLoading can still cancel.
 */
#include "core/AlphaLoading.h"

#include "engine/scene/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<AlphaLoading>();
}  // namespace

AlphaLoading* AlphaLoading::Instance() {
    if (!*instance) {
        SceneObject* object = instantiate("AlphaLoadingCanvas");
        if (!object || !object->getComponent<AlphaLoading>()) {
            // instantiate has logged why; a bare overlay keeps every caller working.
            if (object) Object::destroy(object);
            object = SceneObject::createUI("AlphaLoadingCanvas");
            object->addComponent<AlphaLoading>();
        }
        object->dontDestroyOnLoad();
    }
    return instance->get();
}

void AlphaLoading::onCreate() {
    // A duplicate removes itself and leaves the shared reference on the first overlay.
    if (*instance && instance->get() != this) {
        Object::destroy(&sceneObject());
        return;
    }
    instance = this;
}

void AlphaLoading::onStart() { ResetDisplay(); }

void AlphaLoading::onUpdate() { TickPercent(); }

void AlphaLoading::StartLoading() {
    // Without this the pending destroy from the last EndLoading would remove the overlay in the
    // middle of the new wait.
    if (destroyLater_.isRunning()) stopRoutine(destroyLater_);  // shown again before it was gone
    ResetDisplay();
    FadeBackgroundTo(1);
}

void AlphaLoading::EndLoading() { FadeOutAndDestroy(); }

void AlphaLoading::ResetDisplay() {
    RefreshText();
    elapsed = 0;
    if (bg) bg->setAlpha(0);
}

void AlphaLoading::FadeOutAndDestroy() {
    FadeBackgroundTo(0);
    percent = 100;
    // A repeated call keeps the first timer, so the removal is neither postponed nor scheduled
    // twice.
    if (!destroyLater_.isRunning()) destroyLater_ = startRoutine(DestroyLater());
}

void AlphaLoading::TickPercent() {
    percent = LoadingPercent::Tick(percent);
    RefreshText();
    elapsed += Time::deltaTime();
    if (elapsed > static_cast<float>(maxTimeDestroy)) FadeOutAndDestroy();
}

void AlphaLoading::RefreshText() {
    if (loadingText) loadingText->setText(std::to_string(percent) + percentSuffix);
}

void AlphaLoading::FadeBackgroundTo(float alpha) {
    if (!bg) return;
    // The running fade is dropped first, or two tweens would pull the same alpha in different
    // directions.
    Tweens::kill(bg.get());
    Tweens::fade(*bg, alpha, kFadeSeconds);
}

Routine AlphaLoading::DestroyLater() {
    co_await wait::seconds(kDestroyDelaySeconds);
    Object::destroy(&sceneObject());
}

}  // namespace tunefall
