#pragma once
// An asynchronous clip load. Copies share one state; it is only changed on
// the main thread, where completion handlers run. A routine waits for it with
//     AudioClipRequest request = AudioClip::loadFileAsync(path);
//     co_await wait::done(request);
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

class AudioClipRequest {
public:
    using Handler = std::function<void(const AudioClipRequest&)>;

    AudioClipRequest();

    bool isDone() const { return state_->done; }
    bool succeeded() const { return state_->done && state_->clip != nullptr; }
    const std::shared_ptr<AudioClip>& clip() const { return state_->clip; }
    const std::string& error() const { return state_->error; }
    // Runs once the request is done (at once when it already is).
    void onCompleted(Handler handler) const;

    // Main thread only: ends the request and runs its handlers in order.
    void complete(std::shared_ptr<AudioClip> clip, std::string error) const;

private:
    struct State {
        bool done = false;
        std::shared_ptr<AudioClip> clip;
        std::string error;
        std::vector<Handler> handlers;
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
