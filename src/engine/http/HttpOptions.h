#pragma once
// Per-request settings for HttpClient.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpOptions {
    // Limit for the whole exchange, redirects included; 0 means none.
    double timeoutSeconds = 30;
    // Limit for setting up each connection; 0 means curl's own (300 s).
    double connectTimeoutSeconds = 10;
    // Extra request headers as (name, value). Names and values must not contain line breaks.
    std::vector<std::pair<std::string, std::string>> headers;
    // A response body larger than this fails the request instead of filling memory.
    std::size_t maxBodyBytes = std::size_t{64} << 20;
};

}  // namespace engine
