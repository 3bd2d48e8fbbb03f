#pragma once
// The thread an SDK raises its events on. runAll hands a batch over and
// waits until all of it has run there, in order: the desktop SDKs stay
// deterministic while their listeners really run off the main thread.
// A batch handed over from the SDK thread itself (a listener calling back
// into the SDK) runs at once, in place.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tunefall {

class SdkThread {
public:
    SdkThread();
    ~SdkThread();
    SdkThread(const SdkThread&) = delete;
    SdkThread& operator=(const SdkThread&) = delete;

    void runAll(std::vector<std::function<void()>> batch);
    std::thread::id id() const { return thread_.get_id(); }

private:
    void loop();

    std::mutex handOver_;  // one batch at a time
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::vector<std::function<void()>> pending_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace tunefall
