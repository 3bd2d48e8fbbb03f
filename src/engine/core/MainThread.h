#pragma once
// Work handed to the main thread by other threads (SDK callbacks, network,
// decoders). post() is safe from any thread; the engine drains the queue once
// per frame, early in the frame, in the order work was posted.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void post(std::function<void()> work);
    void drain();
    std::size_t pendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

// Posts to the running engine's queue; dropped (with a warning) when none runs.
struct MainThread {
    static void post(std::function<void()> work);
};

}  // namespace engine
