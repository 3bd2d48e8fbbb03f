#pragma once
// A popup window: its body slides in from above (local Y 2000 to 0 in 0.5 s)
// over a back image that dims to 0.6, and slides out again. The open and
// close callbacks each run once and are then emptied. A shown window becomes
// the back popup of its manager's scene controller, so the back key closes it.
//
// States: hidden (inactive), opening, open, closing, hidden. Every show and
// hide first stops the window's running slides and fades, so a window shown
// while it slides out stays open, and one hidden while it slides in never
// reports it opened.
#include "core/GameBehaviour.h"
#include "engine/core/Event.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Image.h"

namespace tunefall {

class PopupWindowManager;
class SceneControllerBase;

class BasePopupWindow : public GameBehaviour {
public:
    static constexpr float TIME_ANIM = 0.5f;
    static constexpr float TOP_Y = 2000;
    static constexpr float BACKGROUND_ALPHA = 0.6f;

    Ref<PopupWindowManager> manager;
    Event<> onOpenCb;
    Event<> onCloseCb;
    Ref<RectTransform> windowTransform;
    Ref<Image> windowBackImage;

    bool IsOpen() const { return isOpen_; }

    virtual void Initialize();
    void Show() { Show(true); }
    virtual void Show(bool pushBackKey);
    virtual void Hide(bool immediately);
    void SetManager(PopupWindowManager* popupManager);

    // For buttons.
    void Close() { Hide(false); }

    static void describe(Schema<BasePopupWindow>& s) {
        s.field("windowTransform", &BasePopupWindow::windowTransform)
            .field("windowBackImage", &BasePopupWindow::windowBackImage)
            .method("Close", &BasePopupWindow::Close);
    }

protected:
    virtual void _CloseWindow(bool immediately);
    virtual void _CloseImmediately();
    virtual void _OnDisappeared() {}
    virtual void SetBackKeyAfterOpen() {}
    virtual void RemoveBackKeyBeforeHide() {}

private:
    SceneControllerBase* sceneController() const;
    void StopAnimations();
    void SetBodyY(float y);
    static void RaiseOnce(Event<>& callbacks);

    bool isOpen_ = false;
};

}  // namespace tunefall
