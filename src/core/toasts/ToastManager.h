#pragma once
// Shows toasts over the current screen: takes a toast object from its pool
// (made from the packaged template "Toast" when none is free), puts it under
// the screen's ToastHolder and starts it. Several toasts may rise at once,
// the newest on top. The pool lives under the manager's own object, which
// survives scene loads; a toast whose screen goes away is dropped from it.
//
// Every showToast ends in exactly one call of its onDone: when the toast has
// ended, or in the next frame when it could not be shown (no holder, no
// template).
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "core/SceneObjectPool.h"
#include "core/toasts/IToastRecycler.h"

namespace tunefall {

class ToastManager : public Singleton<ToastManager>, public IToastRecycler {
public:
    static constexpr const char* kTemplateName = "Toast";
    static constexpr const char* kNoHolderError = "Can not find toast holder. Please add one";

    // `flag` has no effect (callers pass false).
    void showToast(const std::string& message, bool flag = false, std::function<void()> onDone = nullptr);
    void backToCache(SceneObject* toastObject) override;

    const std::string& poolName() const { return sceneObject().name(); }
    // Live toast objects, free and in use.
    std::size_t pooledCount() const;
    std::size_t freeCount() const;

protected:
    // Replaces the family's creation step: makes the pool with one toast.
    void onCreate() override;

private:
    SceneObject* CreateToastObject();
    SceneObject* UseToastObject();
    static void endLater(std::function<void()> onDone);

    SceneObjectPool toastPool;
};

}  // namespace tunefall
