/*
 * Runs a background thread that calls decodeAhead on the registered streams until each has nothing
 * more to do. add and wake change state under the mutex and notify; the thread takes strong
 * references under that lock and decodes after letting it go, so callers do not wait for decoding.
 */
#include "engine/audio/AudioStreamer.h"

#include <algorithm>
#include <chrono>

#include "engine/audio/AudioStream.h"

namespace engine {
namespace {

constexpr std::chrono::milliseconds kLookEvery{5};

}  // namespace

AudioStreamer::AudioStreamer() : worker_([this] { work(); }) {}

// Joins before the members the thread uses are destroyed. The flag is also tested between chunks,
// so the wait is short.
AudioStreamer::~AudioStreamer() {
    stopping_ = true;
    wake();
    worker_.join();
}

void AudioStreamer::add(const std::shared_ptr<AudioStream>& stream) {
    {
        std::lock_guard lock(mutex_);
        const bool known = std::any_of(streams_.begin(), streams_.end(),
                                       [&](const std::weak_ptr<AudioStream>& s) { return s.lock() == stream; });
        if (!known) streams_.push_back(stream);
    }
    wake();
}

void AudioStreamer::wake() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so a wake that comes just before the wait is seen by its predicate.
        woken_ = true;
    }
    wake_.notify_one();
}

void AudioStreamer::work() {
    std::vector<std::shared_ptr<AudioStream>> held;
    while (!stopping_) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, kLookEvery, [this] { return woken_ || stopping_; });
            woken_ = false;
            std::erase_if(streams_, [](const std::weak_ptr<AudioStream>& s) { return s.expired(); });
            held.clear();
            for (const auto& stream : streams_) {
                if (auto alive = stream.lock()) held.push_back(std::move(alive));
            }
        }
        for (const auto& stream : held) {
            while (!stopping_ && stream->decodeAhead()) {
            }
        }
        held.clear();  // the last holder of a stream may be this thread: it goes here, not under the lock
    }
}

}  // namespace engine
