/*
 * Handlers wait in the state shared by the request's copies until the first complete() stores the
 * outcome and runs them in order; later calls do nothing.
 */
#include "engine/audio/AudioClipRequest.h"

#include "engine/audio/AudioClip.h"

namespace engine {

AudioClipRequest::AudioClipRequest() : state_(std::make_shared<State>()) {}

void AudioClipRequest::onCompleted(Handler handler) const {
    if (state_->done) {
        handler(*this);
        return;
    }
    state_->handlers.push_back(std::move(handler));
}

void AudioClipRequest::complete(std::shared_ptr<AudioClip> clip, std::string error) const {
    if (state_->done) return;
    state_->done = true;
    state_->clip = std::move(clip);
    state_->error = std::move(error);
    // Moving the list out releases whatever the handlers captured when this call returns, not when
    // the last request copy goes.
    std::vector<Handler> handlers = std::move(state_->handlers);
    for (Handler& handler : handlers) handler(*this);
}

}  // namespace engine
