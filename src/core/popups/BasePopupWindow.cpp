/*
 * Slides a window's body in and out with tweens and keeps the scene controller's back popup in
 * step. Show and Hide change the open flag at once, while the callbacks of a slide wait for its
 * end. Every way of closing ends in _CloseImmediately, either directly or when the slide out
 * completes.
 */
#include "core/popups/BasePopupWindow.h"

#include <utility>

#include "core/popups/PopupWindowManager.h"
#include "core/sceneflow/SceneControllerBase.h"
#include "engine/tween/Tweens.h"

namespace tunefall {

void BasePopupWindow::Initialize() {
    StopAnimations();
    SetBodyY(TOP_Y);
    if (windowBackImage) windowBackImage->setAlpha(0);
}

void BasePopupWindow::Show(bool pushBackKey) {
    StopAnimations();
    CachedSceneObject()->setActive(true);
    isOpen_ = true;
    if (windowTransform) {
        // The slide starts from the top even when the window was halfway out: a body at 800 jumps
        // to 2000 and comes in again.
        SetBodyY(TOP_Y);
        Tweens::localMoveY(*windowTransform, 0, TIME_ANIM).onComplete([self = Ref<BasePopupWindow>(this), pushBackKey] {
            // The tween can outlive the window, so the Ref is tested before use.
            if (!self) return;
            RaiseOnce(self->onOpenCb);
            if (pushBackKey) self->SetBackKeyAfterOpen();
        });
    } else if (pushBackKey) {
        SetBackKeyAfterOpen();
    }
    if (windowBackImage) Tweens::fade(*windowBackImage, BACKGROUND_ALPHA, TIME_ANIM);
    if (SceneControllerBase* controller = sceneController()) controller->RegisterBackPopup(this);
}

void BasePopupWindow::Hide(bool immediately) {
    RemoveBackKeyBeforeHide();
    StopAnimations();
    isOpen_ = false;
    // The fade only accompanies a slide; without a body the window is switched off at once.
    if (!immediately && windowTransform && windowBackImage) Tweens::fade(*windowBackImage, 0, TIME_ANIM);
    _CloseWindow(immediately);
    if (SceneControllerBase* controller = sceneController()) controller->UnRegisterBackPopup(this);
}

void BasePopupWindow::_CloseWindow(bool immediately) {
    if (immediately || !windowTransform) {
        _CloseImmediately();
        return;
    }
    Tweens::localMoveY(*windowTransform, TOP_Y, TIME_ANIM).onComplete([self = Ref<BasePopupWindow>(this)] {
        if (self) self->_CloseImmediately();
    });
}

void BasePopupWindow::_CloseImmediately() {
    // The object is inactive before the callbacks run, so a close callback that shows the window
    // again is not undone afterwards.
    CachedSceneObject()->setActive(false);
    _OnDisappeared();
    RaiseOnce(onCloseCb);
}

void BasePopupWindow::SetManager(PopupWindowManager* popupManager) { manager = popupManager; }

// A window without a manager, or a manager without a scene controller, has
// no back popup to register with.
SceneControllerBase* BasePopupWindow::sceneController() const {
    PopupWindowManager* popupManager = manager.get();
    return popupManager ? popupManager->getSceneController() : nullptr;
}

void BasePopupWindow::StopAnimations() {
    if (windowTransform) Tweens::kill(windowTransform.get());
    if (windowBackImage) Tweens::kill(windowBackImage.get());
}

void BasePopupWindow::SetBodyY(float y) {
    if (!windowTransform) return;
    Vec3 position = windowTransform->localPosition();
    position.y = y;
    windowTransform->setLocalPosition(position);
}

void BasePopupWindow::RaiseOnce(Event<>& callbacks) {
    // The callbacks are moved out and the event emptied before they run. A callback that adds a
    // listener for the next showing therefore keeps it; emptying afterwards would drop it.
    Event<> firing = std::move(callbacks);
    callbacks = Event<>{};
    firing.raise();
}

}  // namespace tunefall
