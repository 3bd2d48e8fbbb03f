#pragma once
// Things made ahead on a worker (an asynchronous scene load's), keyed by the
// file they come from, waiting for the main thread's load of that file to
// claim them: each is handed over once, then the store holds it no more.
// Safe to use from any thread.
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

namespace engine {

template <class T>
class HandOverStore {
public:
    void put(const std::filesystem::path& file, T value) {
        std::lock_guard lock(mutex_);
        values_.insert_or_assign(file, std::move(value));
    }

    std::optional<T> take(const std::filesystem::path& file) {
        std::lock_guard lock(mutex_);
        auto found = values_.find(file);
        if (found == values_.end()) return std::nullopt;
        std::optional<T> value(std::move(found->second));
        values_.erase(found);
        return value;
    }

    bool waiting(const std::filesystem::path& file) const {
        std::lock_guard lock(mutex_);
        return values_.contains(file);
    }

    void clear() {
        std::lock_guard lock(mutex_);
        values_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::map<std::filesystem::path, T> values_;
};

}  // namespace engine
