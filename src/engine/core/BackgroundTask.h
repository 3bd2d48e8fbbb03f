#pragma once
// Work that must not cost a frame (decoding a downloaded picture, say), run on
// a thread of its own. The frame thread never waits for it: a routine polls it
//     auto task = BackgroundTask<Result<Image>>::run([bytes] { return decode(bytes); });
//     co_await wait::done(task);
//     use(task.result());
// The work gets everything it needs by value and touches no engine object
// (logging is fine). Copies share the task; when the last one goes while the
// work still runs, that waits for the work to end, so nothing outlives its
// inputs (keep such work bounded).
#include <chrono>
#include <future>
#include <utility>

namespace engine {

template <class T>
class BackgroundTask {
public:
    template <class Work>
    static BackgroundTask run(Work work) {
        return BackgroundTask(std::async(std::launch::async, std::move(work)).share());
    }

    bool isDone() const { return future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    // Only once isDone().
    const T& result() const { return future_.get(); }

private:
    explicit BackgroundTask(std::shared_future<T> future) : future_(std::move(future)) {}

    std::shared_future<T> future_;
};

}  // namespace engine
