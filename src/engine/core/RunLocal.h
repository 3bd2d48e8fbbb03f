#pragma once
// A static that belongs to one run of the engine: it starts from its initial
// value every time an engine is constructed (tests boot many engines in one
// process), and otherwise behaves like a plain static.
#include <cstdint>
#include <utility>

namespace engine {

std::uint64_t currentRunId();

template <class T>
class RunLocal {
public:
    RunLocal() = default;
    explicit RunLocal(T initial) : initial_(initial), value_(std::move(initial)) {}

    T& get() {
        std::uint64_t run = currentRunId();
        if (run != run_) {
            value_ = initial_;
            run_ = run;
        }
        return value_;
    }
    T& operator*() { return get(); }
    T* operator->() { return &get(); }
    RunLocal& operator=(T value) {
        get() = std::move(value);
        return *this;
    }

private:
    T initial_{};
    T value_{};
    std::uint64_t run_ = 0;
};

}  // namespace engine
