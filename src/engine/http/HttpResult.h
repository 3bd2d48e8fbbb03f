#pragma once
// The outcome of one HTTP request. Transport failures (refused, timed out, name lookup, TLS,
// aborted) and HTTP statuses are kept apart: a 404 is a response, not an error, and a status of
// 0 means no response arrived at all.
#include <map>
#include <string>

namespace engine {

struct HttpResult {
    // Status of the last response received (after redirects); 0 when none arrived. It may be set
    // alongside a transport error when the connection broke in the middle of a response.
    long status = 0;
    // The response body, byte for byte (no decoding); partial when a transport error cut it short.
    std::string body;
    // Why the exchange did not complete; empty when it did, whatever the status.
    std::string error;
    // Response headers with lower-case names; a repeated header keeps its values joined by ", ".
    std::map<std::string, std::string> headers;

    bool transportFailed() const { return !error.empty(); }
    bool ok() const { return !transportFailed() && status >= 200 && status <= 299; }
};

}  // namespace engine
