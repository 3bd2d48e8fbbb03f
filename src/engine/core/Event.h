#pragma once
// A multicast event: listeners are added and removed by token, and raise()
// calls those subscribed at the moment it was called, in the order they were
// added. A listener removed during a raise is not called after its removal.
#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Token = int;

    Token add(Listener listener) {
        Token token = nextToken_++;
        listeners_.push_back({token, std::move(listener)});
        return token;
    }
    void remove(Token token) {
        std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
    }
    void clear() { listeners_.clear(); }
    bool hasListeners() const { return !listeners_.empty(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void raise(Args... args) {
        std::vector<Token> tokens;
        for (const Entry& entry : listeners_) tokens.push_back(entry.token);
        for (Token token : tokens) {
            auto it = std::find_if(listeners_.begin(), listeners_.end(), [token](const Entry& e) { return e.token == token; });
            if (it == listeners_.end()) continue;
            Listener listener = it->listener;  // the listener may remove itself
            listener(args...);
        }
    }

private:
    struct Entry {
        Token token;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    Token nextToken_ = 1;
};

}  // namespace engine
