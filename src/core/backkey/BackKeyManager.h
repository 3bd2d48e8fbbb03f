#pragma once
// A stack of back actions: when the back key is released, the newest action
// runs, unless the back key is switched off, the touch guard is up, or the
// press was already used (an open popup closed, BackPress). Running an action
// raises a key-less touch guard first, so one press can never trigger two
// actions.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/Singleton.h"

namespace tunefall {

class BackKeyManager : public Singleton<BackKeyManager> {
public:
    using BackKeyCallback = std::function<void()>;

    bool IsBackKeyEnabledByTouchGuard() const { return enabledByTouchGuard_; }
    bool IsBackKeyEnabledByFunction() const { return enabledByFunction_; }
    void SetBackKeyEnabledByTouchGuard(bool enabled) { enabledByTouchGuard_ = enabled; }
    void SetBackKeyEnabledByFunction(bool enabled) { enabledByFunction_ = enabled; }

    std::uint32_t PushBackKey(BackKeyCallback callback, bool removeWhenInvoked);
    // Empties the stack first, so the id is 1.
    std::uint32_t SetBaseBackKey(BackKeyCallback callback, bool removeWhenInvoked);
    // 0 when `id` is 0 or was removed; `id` itself when it was not on the stack.
    std::uint32_t RemoveIfContains(std::uint32_t id);
    void PopBackKey();
    bool HasBackKey() const { return !backKeyStack.empty(); }
    void ClearBackKeyStack();
    std::size_t Depth() const { return backKeyStack.size(); }

protected:
    // Turns both switches on (a manager placed in a scene keeps them off).
    void Init() override;
    void onLateUpdate() override;

private:
    void InvokeTop();

    bool enabledByTouchGuard_ = false;
    bool enabledByFunction_ = false;
    // Newest last.
    std::vector<std::pair<std::uint32_t, BackKeyCallback>> backKeyStack;
    std::uint32_t lastBackKeyId = 0;
    std::vector<std::uint32_t> persistentIds;
};

}  // namespace tunefall
