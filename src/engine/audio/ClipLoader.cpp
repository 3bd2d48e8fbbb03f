/*
 * Runs queued decode jobs on one worker thread and posts each outcome, a clip or an error, to the
 * main thread. mutex_ guards the queue, while stopping_ is also read without it, as the cancel
 * flag of a decode in progress.
 */
#include "engine/audio/ClipLoader.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/MainThread.h"
#include "engine/log/Log.h"

namespace engine {

ClipLoader::~ClipLoader() {
    {
        // Set under the lock, so the worker cannot test its wait condition just before the change
        // and then sleep through the notify.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void ClipLoader::decode(std::filesystem::path file, std::string clipName, AudioClipRequest request) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(Job{std::move(file), std::move(clipName), std::move(request)});
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    wake_.notify_one();
}

void ClipLoader::work() {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Result<std::shared_ptr<AudioClip>> loaded = AudioClip::fromFile(job.clipName, job.file, &stopping_);
        // A cancelled decode must not be posted as a failed clip, so this test comes before the
        // result is looked at.
        if (stopping_) return;
        if (!loaded) {
            MainThread::post([request = job.request, error = loaded.error()] {
                Log::warning("Cannot load audio clip :: " + error);
                request.complete(nullptr, error);
            });
            continue;
        }
        MainThread::post([request = job.request, clip = std::move(loaded.value())] { request.complete(clip, {}); });
    }
}

}  // namespace engine
