#include "engine/http/HttpRequest.h"

#include <algorithm>
#include <utility>

#include "engine/http/HttpRequestState.h"

namespace engine {

bool HttpRequest::isDone() const { return state_ && state_->done; }

const HttpResult& HttpRequest::result() const {
    static const HttpResult kNoResult;
    return state_ ? state_->result : kNoResult;
}

float HttpRequest::progress() const {
    if (!state_) return 0.0f;
    if (state_->done && !state_->result.transportFailed()) return 1.0f;
    if (state_->bytesExpected <= 0) return 0.0f;
    return static_cast<float>(std::clamp(state_->bytesReceived / state_->bytesExpected, 0.0, 1.0));
}

void HttpRequest::abort() {
    if (state_) state_->complete(transportFailure(kAbortedError));
}

void HttpRequest::onComplete(std::function<void(const HttpResult&)> callback) {
    if (state_) state_->setCallback(std::move(callback));
}

}  // namespace engine
