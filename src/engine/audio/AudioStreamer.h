#pragma once
// The streaming worker: one thread that keeps every stream being played
// decoded ahead of where it is read (AudioStream.h). It looks at its
// streams when woken (a stream added, reading moved) and every few
// milliseconds otherwise; a stream nobody holds any more is dropped.
// Only outputs with a device have one: without a device the mixer decodes
// what it reads itself, so headless runs stay the same every time.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class AudioStream;

class AudioStreamer {
public:
    AudioStreamer();
    ~AudioStreamer();
    AudioStreamer(const AudioStreamer&) = delete;
    AudioStreamer& operator=(const AudioStreamer&) = delete;

    void add(const std::shared_ptr<AudioStream>& stream);
    void wake();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::weak_ptr<AudioStream>> streams_;
    bool woken_ = false;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

}  // namespace engine
