/*
 * Keeps back actions as id and callback pairs and runs the last one in the late update. Ids count
 * up from 1 and restart when the stack is cleared. Persistent ids are listed separately, and
 * InvokeTop consults that list to decide whether an entry stays after running.
 */
#include "core/backkey/BackKeyManager.h"

#include <algorithm>

#include "core/backkey/BackPress.h"
#include "core/backkey/TouchGuardManager.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<BackKeyManager>();
}  // namespace

void BackKeyManager::Init() {
    Singleton<BackKeyManager>::Init();
    enabledByTouchGuard_ = true;
    enabledByFunction_ = true;
}

std::uint32_t BackKeyManager::PushBackKey(BackKeyCallback callback, bool removeWhenInvoked) {
    const std::uint32_t id = ++lastBackKeyId;
    if (!removeWhenInvoked) persistentIds.push_back(id);
    backKeyStack.emplace_back(id, std::move(callback));
    return id;
}

std::uint32_t BackKeyManager::SetBaseBackKey(BackKeyCallback callback, bool removeWhenInvoked) {
    ClearBackKeyStack();
    return PushBackKey(std::move(callback), removeWhenInvoked);
}

std::uint32_t BackKeyManager::RemoveIfContains(std::uint32_t id) {
    if (id == 0) return 0;
    const auto found = std::find_if(backKeyStack.rbegin(), backKeyStack.rend(),
                                    [id](const auto& entry) { return entry.first == id; });
    if (found == backKeyStack.rend()) return id;
    // A reverse iterator's base() lies one element further on, hence the next(): for the middle of
    // three entries this yields begin() + 1.
    backKeyStack.erase(std::next(found).base());
    return 0;
}

void BackKeyManager::PopBackKey() {
    if (!backKeyStack.empty()) backKeyStack.pop_back();
}

void BackKeyManager::ClearBackKeyStack() {
    backKeyStack.clear();
    persistentIds.clear();
    lastBackKeyId = 0;
}

void BackKeyManager::onLateUpdate() {
    if (!enabledByTouchGuard_ || !enabledByFunction_ || !BackPress::pending() || backKeyStack.empty()) return;
    TouchGuardManager* guard = TouchGuardManager::Instance();
    // Returns before consume(), so a guarded press is not marked as used.
    if (guard && guard->IsGuarded()) return;
    if (guard) guard->Guard("");
    BackPress::consume();
    InvokeTop();
}

void BackKeyManager::InvokeTop() {
    // Copies the entry, and pops it before the call, because the callback may itself push, remove
    // or clear entries.
    const auto [id, callback] = backKeyStack.back();
    if (std::find(persistentIds.begin(), persistentIds.end(), id) == persistentIds.end()) backKeyStack.pop_back();
    if (callback) callback();
}

}  // namespace tunefall
