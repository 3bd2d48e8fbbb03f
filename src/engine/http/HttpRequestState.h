#pragma once
// What a request handle shares with the client running it (internal to src/engine/http).
// A request completes once: `result` is written when `done` turns true and never changes after.
// A callback is handed to the client's delivery queue only once the request is done, and the
// queue is drained only by HttpClient::poll(), so callbacks never run inside the call that caused
// them. The state holds the queue weakly: once the client is gone nothing can be delivered, and
// callbacks are dropped rather than kept (they often hold the request handle, which would leak).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/http/HttpResult.h"

namespace engine {

struct HttpRequestState;
using HttpCallback = std::function<void(const HttpResult&)>;
using HttpDeliveryQueue = std::vector<std::shared_ptr<HttpRequestState>>;

inline constexpr const char* kAbortedError = "aborted";

// A result with no response, only a transport error.
inline HttpResult transportFailure(std::string error) {
    HttpResult result;
    result.error = std::move(error);
    return result;
}

struct HttpRequestState : std::enable_shared_from_this<HttpRequestState> {
    explicit HttpRequestState(std::weak_ptr<HttpDeliveryQueue> deliveryQueue)
        : deliveries_(std::move(deliveryQueue)) {}

    // Marks the request done with `outcome`; ignored when it is done already.
    void complete(HttpResult outcome);
    // Replaces a callback not yet run; it runs at the next poll() once the request is done.
    void setCallback(HttpCallback callback);
    // Called by the client's poll() for each queued state: runs and forgets the callback.
    void deliver();
    void dropCallback() { callback_ = nullptr; }

    HttpResult result;
    bool done = false;
    double bytesReceived = 0;
    double bytesExpected = 0;  // 0 while the size is unknown

private:
    void queueDelivery();

    std::weak_ptr<HttpDeliveryQueue> deliveries_;
    HttpCallback callback_;
    bool queued_ = false;
};

}  // namespace engine
