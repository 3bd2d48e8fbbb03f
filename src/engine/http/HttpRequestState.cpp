#include "engine/http/HttpRequestState.h"

#include <utility>

namespace engine {

void HttpRequestState::complete(HttpResult outcome) {
    if (done) return;
    result = std::move(outcome);
    done = true;
    queueDelivery();
}

void HttpRequestState::setCallback(HttpCallback callback) {
    callback_ = std::move(callback);
    queueDelivery();
}

void HttpRequestState::deliver() {
    queued_ = false;
    // Taken out first: the callback may set another one, or drop the last handle to this state.
    if (HttpCallback run = std::exchange(callback_, nullptr)) run(result);
}

void HttpRequestState::queueDelivery() {
    if (!done || !callback_ || queued_) return;
    const std::shared_ptr<HttpDeliveryQueue> queue = deliveries_.lock();
    if (!queue) {
        dropCallback();  // the client is gone: no poll() will ever come
        return;
    }
    queue->push_back(shared_from_this());
    queued_ = true;
}

}  // namespace engine
