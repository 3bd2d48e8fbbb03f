#pragma once
// The record a desktop simulation keeps of what it was asked to do (events,
// haptic calls, ads shown), so that tests and tools can look back. Only the
// latest `capacity` entries are kept: a game that runs for hundreds of songs
// must not grow without end. Entries keep their absolute index, counted from
// the first ever recorded, so "everything since the n-th" still works.
// Not thread-safe: its owner locks.
#include <cstddef>
#include <deque>
#include <vector>

namespace tunefall {

template <class T>
class BoundedHistory {
public:
    static constexpr std::size_t kDefaultCapacity = 1024;

    explicit BoundedHistory(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

    void push(T entry) {
        entries_.push_back(std::move(entry));
        if (entries_.size() > capacity_) {
            entries_.pop_front();
            ++dropped_;
        }
    }

    // Entries ever recorded, dropped ones included.
    std::size_t total() const { return dropped_ + entries_.size(); }
    // The kept entries from absolute index `from` on, oldest first.
    std::vector<T> since(std::size_t from = 0) const {
        const std::size_t skip = from > dropped_ ? from - dropped_ : 0;
        if (skip >= entries_.size()) return {};
        return std::vector<T>(entries_.begin() + static_cast<std::ptrdiff_t>(skip), entries_.end());
    }
    std::size_t capacity() const { return capacity_; }

private:
    std::size_t capacity_;
    std::deque<T> entries_;
    std::size_t dropped_ = 0;
};

}  // namespace tunefall
