#pragma once
// HTTP for the game on libcurl's multi interface, driven by the frame loop: poll() once per frame
// never blocks (curl resolves names on its own thread) and costs well under a millisecond.
// Requests complete only inside poll(): a request is never done, and its callback never runs,
// within the call that started it, even when it fails at once (a bad URL).
//
// Thread safety: none. The client and every HttpRequest it hands out belong to the main thread
// and must not be touched from any other.
//
// Only http and https URLs are fetched, redirects included (at most 5 are followed). TLS peers
// and host names are always verified. Failed transfers are logged as warnings.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/http/HttpOptions.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResult.h"

namespace engine {

class HttpClient {
public:
    HttpClient();
    // Aborts every request still running: their handles read done with error "aborted". Callbacks
    // that have not run by then are dropped, never called.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpRequest get(std::string url, HttpOptions options = {});
    // Sends `body` as it is, with the given Content-Type.
    HttpRequest post(std::string url, std::string body, std::string contentType, HttpOptions options = {});

    // A request that sends nothing and fails with `error` at the next poll(),
    // for callers that refuse a request after handing out its handle.
    HttpRequest refused(std::string error);

    // Moves transfers on, completes the finished ones and runs due callbacks. Call once per
    // frame. A callback may start or abort requests, but must not destroy the client.
    void poll();
    // Requests started and not yet done.
    std::size_t activeCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
