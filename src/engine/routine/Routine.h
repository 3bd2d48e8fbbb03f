#pragma once
// Routines: timed sequences written as C++20 coroutines and resumed by the
// engine's scheduler in the frame order (see docs/ARCHITECTURE.md).
//
//   Routine countdown(float seconds) {
//       co_await wait::seconds(seconds);
//       co_await wait::until([this] { return loaded_; });
//       co_await fadeOut();            // a nested routine, started at once
//   }
//   startRoutine(countdown(2.5f));     // runs at once to its first wait
//
// A nested routine that finishes without waiting lets its parent continue in
// the same step. Nesting is resumed by the scheduler's loop, not by
// symmetric transfer, which g++ 12 does not reliably turn into tail calls:
// thousands of children finishing at once would otherwise overflow the stack.
// Lambda coroutines lose their captures with the lambda object: pass data as
// parameters instead. A wait whose predicate captures something with a
// destructor (a shared_ptr, a string) must be a named local awaited on its
// own line (`WaitAwaiter loaded = wait::until([state] {...}); co_await
// loaded;`): written inside the co_await expression, g++ 12 releases the
// capture twice when the routine is stopped while it waits.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

enum class WaitPhase { Update, FixedStep, EndOfFrame };

// What a suspended routine waits for. `ready` is polled in `phase`; a wait
// is never ready in the same pass in which it was made.
struct WaitCondition {
    WaitPhase phase = WaitPhase::Update;
    std::function<bool()> ready;  // empty: ready at the first pass
};

class Routine {
public:
    struct promise_type {
        WaitCondition condition;
        std::uint64_t madeInPass = 0;   // scheduler pass counter when the wait was set
        std::uint64_t madeInFrame = 0;  // frame count when the wait was set
        promise_type* parent = nullptr;
        promise_type* child = nullptr;
        std::coroutine_handle<promise_type> self() {
            return std::coroutine_handle<promise_type>::from_promise(*this);
        }

        Routine get_return_object() { return Routine(self()); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child of the awaiting one.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Sets the condition of the routine that awaits it.
struct WaitAwaiter {
    WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const noexcept {}
};

// Anything with isDone(), such as a scene load or a web request.
template <class T>
concept AsyncOperation = requires(const T& operation) {
    { operation.isDone() } -> std::convertible_to<bool>;
};

namespace wait {

WaitAwaiter nextFrame();
WaitAwaiter endOfFrame();
WaitAwaiter fixedStep();
// Scaled game time; a tolerance of a microsecond absorbs summed frame deltas.
WaitAwaiter seconds(double seconds);
WaitAwaiter realSeconds(double seconds);
WaitAwaiter until(std::function<bool()> predicate);
WaitAwaiter whilst(std::function<bool()> predicate);

template <AsyncOperation T>
WaitAwaiter done(T operation) {
    return until([operation = std::move(operation)] { return operation.isDone(); });
}

}  // namespace wait

// A handle to a started routine; reads as not running once it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    bool isRunning() const;
    bool isDone() const { return !isRunning(); }

private:
    std::uint64_t id_ = 0;
};

}  // namespace engine
