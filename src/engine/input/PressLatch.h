#pragma once
// Held, pressed and released state of a set of buttons for one frame.
// Invariant: a button changes at most once per frame. A change that would
// undo one made earlier in the same frame (a tap whose down and up arrive
// between two frames) is refused by undoes(), so the caller keeps it for the
// next frame and every tap is seen as a press in one frame and a release in a
// later one.
#include <functional>
#include <set>

namespace engine {

template <class Key>
class PressLatch {
public:
    void beginFrame() {
        pressed_.clear();
        released_.clear();
    }

    template <class K>
    bool undoes(const K& key, bool down) const {
        return down ? released_.contains(key) : pressed_.contains(key);
    }

    template <class K>
    void set(const K& key, bool down) {
        if (held(key) == down) return;
        if (down) {
            held_.emplace(key);
            pressed_.emplace(key);
        } else {
            held_.erase(held_.find(key));
            released_.emplace(key);
        }
    }

    void releaseAll() {
        for (const Key& key : held_) released_.insert(key);
        held_.clear();
    }

    template <class K>
    bool held(const K& key) const {
        return held_.contains(key);
    }
    template <class K>
    bool pressed(const K& key) const {
        return pressed_.contains(key);
    }
    template <class K>
    bool released(const K& key) const {
        return released_.contains(key);
    }
    bool anyPressed() const { return !pressed_.empty(); }
    const std::set<Key, std::less<>>& heldSet() const { return held_; }

private:
    std::set<Key, std::less<>> held_;
    std::set<Key, std::less<>> pressed_;
    std::set<Key, std::less<>> released_;
};

}  // namespace engine
