#pragma once
// The event of an interface control (a button's onClick, a slider's
// onValueChanged): listeners added by code, by token, plus the calls authored
// in the control's file. invoke() runs the authored calls first, then the
// code listeners in the order they were added. removeAllListeners() drops
// only the code listeners; authored calls belong to the file.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vec.h"
#include "engine/ui/PersistentCall.h"

namespace engine {

inline MethodArgument toMethodArgument() { return {}; }
inline MethodArgument toMethodArgument(bool value) { return value; }
inline MethodArgument toMethodArgument(float value) { return value; }
inline MethodArgument toMethodArgument(const std::string& value) { return value; }
inline MethodArgument toMethodArgument(Vec2) { return {}; }

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Token = int;

    // `authored` is the owner's list of authored calls (it outlives the event).
    explicit UIEvent(const std::vector<PersistentCall>* authored = nullptr) : authored_(authored) {}
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;

    Token addListener(Listener listener) { return listeners_.add(std::move(listener)); }
    void removeListener(Token token) { listeners_.remove(token); }
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.listenerCount(); }
    std::size_t authoredCallCount() const { return authored_ ? authored_->size() : 0; }

    void invoke(Args... args) {
        if (authored_) {
            const MethodArgument value = toMethodArgument(args...);
            const std::vector<PersistentCall> calls = *authored_;  // a call may change its owner
            for (const PersistentCall& call : calls) call.invoke(value);
        }
        listeners_.raise(args...);
    }

private:
    const std::vector<PersistentCall>* authored_;
    Event<Args...> listeners_;
};

}  // namespace engine
