/*
 * Runs batches on one owned thread while the caller blocks: runAll fills pending_ and raises
 * running_, and loop runs the batch unlocked, then lowers running_ to release the caller.
 */
#include "platform/SdkThread.h"

namespace tunefall {

// thread_ is the last member declared, so the mutexes and flags exist before loop touches them.
SdkThread::SdkThread() : thread_([this] { loop(); }) {}

SdkThread::~SdkThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SdkThread::runAll(std::vector<std::function<void()>> batch) {
    if (batch.empty()) return;
    // Waiting here would deadlock, as this very thread has to finish the batch.
    if (std::this_thread::get_id() == thread_.get_id()) {
        for (auto& work : batch) work();
        return;
    }
    std::lock_guard oneAtATime(handOver_);
    std::unique_lock lock(mutex_);
    pending_ = std::move(batch);
    running_ = true;
    wake_.notify_all();
    finished_.wait(lock, [this] { return !running_; });
}

void SdkThread::loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || running_; });
        // Tested before stopping_, so a batch already handed over still runs before the thread
        // ends.
        if (running_) {
            std::vector<std::function<void()>> batch = std::move(pending_);
            pending_.clear();
            lock.unlock();
            for (auto& work : batch) work();
            batch.clear();  // captured state goes on this thread, before the caller resumes
            lock.lock();
            running_ = false;
            finished_.notify_all();
        } else if (stopping_) {
            return;
        }
    }
}

}  // namespace tunefall
