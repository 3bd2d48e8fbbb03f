/*
 * Queues work under a mutex and runs it later, on whichever thread calls drain. MainThread::post
 * is the static way in, forwarding to the running engine's queue.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping releases the lock before any work runs, so work can post again without
        // deadlock; what it adds waits for the next drain.
        batch.swap(queue_);
    }
    for (auto& work : batch) work();
}

std::size_t MainThreadQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void MainThread::post(std::function<void()> work) {
    if (MainThreadQueue* queue = Engine::mainThreadQueue()) {
        queue->post(std::move(work));
    } else {
        Log::warning("Main-thread work dropped: no engine is running");
    }
}

}  // namespace engine
