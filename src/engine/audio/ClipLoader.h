#pragma once
// The audio worker: decodes clips one after another on a thread of its own
// (started with the first job) and hands each result to the main thread,
// where the request completes in a later frame. Destruction cancels the
// decode in progress and drops the jobs still waiting.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "engine/audio/AudioClipRequest.h"

namespace engine {

class ClipLoader {
public:
    ClipLoader() = default;
    ~ClipLoader();
    ClipLoader(const ClipLoader&) = delete;
    ClipLoader& operator=(const ClipLoader&) = delete;

    void decode(std::filesystem::path file, std::string clipName, AudioClipRequest request);

private:
    struct Job {
        std::filesystem::path file;
        std::string clipName;
        AudioClipRequest request;
    };

    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

}  // namespace engine
