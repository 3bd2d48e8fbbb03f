/*
 * Makes this component's onBack_ the base back action: onStart replaces the whole stack with it,
 * and onDestroy removes it by the saved id.
 */
#include "core/backkey/SceneBackAction.h"

#include "core/backkey/BackKeyManager.h"
#include "core/backkey/TouchGuardManager.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<SceneBackAction>();
}  // namespace

void SceneBackAction::onStart() {
    if (TouchGuardManager* guard = TouchGuardManager::Instance()) guard->InitEventSystem();
    BackKeyManager* backKeys = BackKeyManager::Instance();
    if (!backKeys) return;
    // Registered as persistent, so it survives each press; the Ref turns the callback into a no-op
    // once the component is gone.
    backKeyId_ = backKeys->SetBaseBackKey(
        [self = Ref<SceneBackAction>(this)] {
            if (self) self->onBack_.invoke();
        },
        false);
}

void SceneBackAction::onDestroy() {
    if (backKeyId_ == 0 || *BackKeyManager::isShuttingDown) return;
    if (BackKeyManager* backKeys = BackKeyManager::instance->get()) backKeys->RemoveIfContains(backKeyId_);
}

}  // namespace tunefall
