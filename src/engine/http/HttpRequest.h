#pragma once
// A handle to one request started by HttpClient; copies share the request. Like the client, it
// belongs to the main thread. A default-constructed handle refers to no request: it is never
// done and its result stays empty.
#include <functional>
#include <memory>

#include "engine/http/HttpResult.h"

namespace engine {

struct HttpRequestState;

class HttpRequest {
public:
    HttpRequest() = default;

    bool isValid() const { return state_ != nullptr; }
    bool isDone() const;
    // The outcome once isDone(); an empty result before.
    const HttpResult& result() const;
    // Download progress in 0..1: 0 while the size is unknown, 1 once done without transport error.
    float progress() const;
    // Stops the request: it is done at once, with error "aborted" and no response; its callback
    // still runs, at the next poll(). No effect on a request already done.
    void abort();
    // `callback` runs once, from HttpClient::poll() on the main thread, after the request is done
    // (at the next poll() when it is done already). Replaces a callback that has not run yet.
    void onComplete(std::function<void(const HttpResult&)> callback);

private:
    friend class HttpClient;
    explicit HttpRequest(std::shared_ptr<HttpRequestState> state) : state_(std::move(state)) {}

    std::shared_ptr<HttpRequestState> state_;
};

}  // namespace engine
