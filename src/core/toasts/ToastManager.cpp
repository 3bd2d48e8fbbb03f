/*
 * Lends toast objects to the current holder and takes them back. An object starts under the
 * manager, moves under the holder while it shows, and returns through backToCache, which Toast
 * calls at its end. The callback travels with the toast, or goes to endLater when there is nothing
 * to show it on.
 */
#include "core/toasts/ToastManager.h"

#include <utility>

#include "core/toasts/Toast.h"
#include "core/toasts/ToastHolder.h"
#include "engine/core/MainThread.h"
#include "engine/object/Transform.h"
#include "engine/scene/Instantiate.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<ToastManager>();
}  // namespace

void ToastManager::onCreate() {
    // One toast is made ahead and parked inactive, so the first message need not instantiate one.
    if (SceneObject* first = CreateToastObject()) {
        first->setActive(false);
        toastPool.freeObjects.push_back(first);
    }
}

SceneObject* ToastManager::CreateToastObject() {
    SceneObject* object = instantiate(kTemplateName, &sceneObject());
    // Rejected here because showToast uses the Toast component without a null check.
    if (object && !object->getComponent<Toast>()) {
        Log::error(std::string("The template ") + kTemplateName + " has no Toast component");
        Object::destroy(object);
        return nullptr;
    }
    return object;
}

SceneObject* ToastManager::UseToastObject() {
    // Toasts under a holder are destroyed along with it, so dead entries leave the pool before a
    // free one is sought.
    toastPool.ForgetDestroyed();
    if (SceneObject* free = toastPool.Spawn()) return free;
    SceneObject* created = CreateToastObject();
    if (created) toastPool.AddUsed(created);
    return created;
}

void ToastManager::showToast(const std::string& message, bool, std::function<void()> onDone) {
    ToastHolder* holder = ToastHolder::Instance->get();
    if (!holder) {
        Log::error(kNoHolderError);
        endLater(std::move(onDone));
        return;
    }
    SceneObject* object = UseToastObject();
    if (!object) {
        endLater(std::move(onDone));
        return;
    }
    object->setActive(true);
    object->setParent(&holder->sceneObject(), false);
    object->transform().setLocalScale({1, 1, 1});
    // The reset comes before Toast::showToast, which sets the anchored start position.
    object->transform().setPosition({0, 0, 0});
    object->getComponent<Toast>()->showToast(this, message, std::move(onDone));
}

void ToastManager::backToCache(SceneObject* toastObject) {
    if (!toastObject) return;
    toastObject->setParent(&sceneObject(), false);  // the pool survives the screen
    toastPool.Despawn(toastObject, false);
}

void ToastManager::endLater(std::function<void()> onDone) {
    // Posting keeps the callback from running inside the caller's own showToast call.
    if (onDone) MainThread::post(std::move(onDone));
}

std::size_t ToastManager::pooledCount() const {
    std::size_t live = freeCount();
    // References to destroyed toasts can stay listed until the next UseToastObject, so they count
    // as 0.
    for (const Ref<SceneObject>& used : toastPool.usedObjects) live += used ? 1 : 0;
    return live;
}

std::size_t ToastManager::freeCount() const {
    std::size_t live = 0;
    for (const Ref<SceneObject>& free : toastPool.freeObjects) live += free ? 1 : 0;
    return live;
}

}  // namespace tunefall
